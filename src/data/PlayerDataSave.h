#pragma once

#include <string_view>

#include "engine/base/Json.h"

namespace brisquel {

// Turns the server's tables, each an array of rows, into save keys, and syncs. The rules are in data/tables.
// A malformed table throws. An empty one changes nothing, except that an empty mailbox is stored.
class PlayerDataSave {
 public:
  // A table without a rule is stored as it came.
  static void FormatAndSaveInfoData(std::string_view table, const Json& json);
  // A table without a rule is dropped.
  static void FormatAndSavePlayerData(std::string_view table, const Json& json);

  // Call when the sign-in reports a new player. An import never removes a key, so the newcomer would otherwise
  // inherit what an earlier account left on this device.
  static void ForgetPlayer();
};

}  // namespace brisquel

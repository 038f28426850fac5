#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "playfield/pops/PopcornBase.h"

namespace brisquel {

// A level's pops in launch order. The entry of one that has burst or escaped tests false.
using PopsList = std::vector<Handle<PopcornBase>>;

// Turns the server's list for the selected world into pops, hidden and shuffled. All level types share its rule,
// except that only a balloons level holds balloons.
class PopcornLevelLoader {
 public:
  // The list is an array of {PopCode, PopRarity, PopValue}.
  static PopsList GetPops(const Json& popsJson, std::string_view levelType);
};

}  // namespace brisquel

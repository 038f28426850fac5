#pragma once

#include <string>
#include <string_view>

namespace brisquel {

// A few small settings of this installation, kept apart from the save. Each change is written at once.
// A value that is missing or of another kind reads as the fallback.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void Delete(std::string_view key);
};

}  // namespace brisquel

#pragma once

#include <string_view>

namespace brisquel {

inline constexpr char kMainMenuScene[] = "MainMenu";

// A change of scene behind the loading screen, with the sound of going on or of going back.
class SceneChange {
 public:
  static void Forward(std::string_view scene);
  static void Back(std::string_view scene);
  static void PlayForwardSound();
};

}  // namespace brisquel

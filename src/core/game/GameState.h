#pragma once

#include <string>
#include <string_view>

namespace brisquel {

// The current screen.
enum class GameState {
  IntroMenu,
  DailyLoginCheck,
  HomeMenu,
  MyTeamMenu,
  ShopMenu,
  SupplyMenu,
  CrackleMenu,
  CrackleMomentMenu,
  WorldsMenu,
  WorldActsMenu,
  WorldLevelsMenu,
  OptionsMenu,
  StatusMenu,
  ClassicGameplay,
  ClassicGameplayWin,
  ClassicGameplayLose,
  EndlessGameplay,
  EndlessGameplayEnd
};

enum class Difficulties { D0, D1, D2 };

// The enumerator's name.
std::string_view ToString(GameState state);
// "D0", "D1" or "D2", as in save keys and requests.
std::string ToString(Difficulties difficulty);

}  // namespace brisquel

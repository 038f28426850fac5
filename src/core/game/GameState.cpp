/*
 * Gives the text form of the game's enums: a screen by table lookup, a difficulty by its number.
 */
#include "core/game/GameState.h"

#include <array>

namespace brisquel {

std::string_view ToString(GameState state) {
  // The value of the enumerator is the index, so the names must keep the enum's order. The
  // assertion below compares only the count.
  static constexpr std::array kNames{
      "IntroMenu",           "DailyLoginCheck", "HomeMenu",          "MyTeamMenu",      "ShopMenu",
      "SupplyMenu",          "CrackleMenu",     "CrackleMomentMenu", "WorldsMenu",      "WorldActsMenu",
      "WorldLevelsMenu",     "OptionsMenu",     "StatusMenu",        "ClassicGameplay", "ClassicGameplayWin",
      "ClassicGameplayLose", "EndlessGameplay", "EndlessGameplayEnd"};
  static_assert(kNames.size() == static_cast<size_t>(GameState::EndlessGameplayEnd) + 1);
  return kNames.at(static_cast<size_t>(state));
}

std::string ToString(Difficulties difficulty) {
  return "D" + std::to_string(static_cast<int>(difficulty));
}

}  // namespace brisquel

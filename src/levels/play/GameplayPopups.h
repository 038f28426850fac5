#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "playfield/powers/AbilityCode.h"

namespace brisquel {

inline constexpr char kPopupsBundle[] = "gameplay_ui_popups";

// The brief notices of play. Each removes itself. Positions are in world units.
class GameplayPopups {
 public:
  static Handle<Node> Show(std::string_view popupCode);
  static void ShowAbility(std::string_view popupCode, AbilityCode ability, Vec2 position);
  static void ShowDamage(int damage, const std::vector<AbilityCode>& abilities, Vec2 position);
  static void ShowPowerPopup(const std::string& powerCode, const std::string& powerRarity, int powerClass);
  // What a pop scored. The multiplier counts from 1.
  static void ShowIncrement(int multiplier, bool raisedByPowers, Vec2 position);
};

}  // namespace brisquel

#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The bar that every opened lunchbox raises. When it is full, the player picks a reward.
class LunchboxBar {
 public:
  static bool IsLunchboxBarFilled();
  // These two see to the badge as well.
  static void Raise(std::string_view lunchboxCode);
  static void Empty();

  // On a <bar>.
  static void Draw(const Node& bar);
  // Gives a button the look of one that leads to a reward, or of one that does not yet.
  static void LightButton(const Component& button, bool lit);
};

}  // namespace brisquel

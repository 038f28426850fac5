/*
 * Draws a number of lives as a row of hearts and as text.
 */
#include "home/profile/LivesPanel.h"

#include <fmt/format.h>

#include "engine/scene/Component.h"

namespace brisquel {

void ShowLives(const Node& livesPanel, int lives) {
  // The hearts must be the panel's first children, in order, with the block after them.
  for (int slot = 0; slot < kLifeSlots; ++slot) livesPanel.ChildAt(slot)->SetShown(slot < lives);
  const auto block = livesPanel.Child("LifeBlock");
  block->SetShown(lives < kLifeSlots);
  if (lives >= kLifeSlots) return;
  // Slots count from 0, so with 3 lives the block goes to child 3, the fourth heart.
  block->SetPosition(livesPanel.ChildAt(lives)->Position());
  block->SetRotation(livesPanel.ChildAt(lives)->Rotation());
}

std::string LivesText(int lives) {
  return fmt::format("{}/{}", lives, kLifeSlots);
}

}  // namespace brisquel

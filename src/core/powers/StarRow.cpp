/*
 * Finds the stars of a row by name on each call and shows, places or animates them, keeping no
 * state but the row itself.
 */
#include "core/powers/StarRow.h"

#include "engine/animation/Animator.h"

namespace brisquel {

void StarRow::Show(int count) const {
  // Stops at the first index without a node, so the names must run on from "Star0" without a gap.
  for (int index = 0; const auto star = Star(index); ++index) star->SetShown(index < count);
}

void StarRow::ShowAt(std::span<const float> xs, float y) const {
  Show(static_cast<int>(xs.size()));
  for (int index = 0; const float x : xs) Star(index++)->SetPosition({x, y});
}

void StarRow::Play(int index, std::string_view state) const {
  const auto star = Star(index);
  star->Show();
  star->Get<Animator>()->Play(state);
}

void StarRow::ShowWithNext(int owned) const {
  ShowAtRest(owned);
  // Indices start at 0, so the owned count is also the index of the next star: with 2 owned, 0 and
  // 1 rest and 2 blinks.
  Play(owned, "PowerStarBlinkAnim");
}

void StarRow::ShowAtRest(int count) const {
  Show(count);
  for (int index = 0; index < count; ++index) Play(index, "PowerStarIdleAnim");
}

Handle<Node> StarRow::Star(int index) const {
  return _row->FindChild("Star" + std::to_string(index));
}

}  // namespace brisquel

/*
 * Opens the tap hint, places its hand and sets its sorting orders.
 */
#include "story/TapHint.h"

#include "core/game/MainCanvas.h"
#include "engine/animation/Animator.h"
#include "story/Tutorial.h"

namespace brisquel {
namespace {

constexpr char kPointer[] = "Pointer";

}  // namespace

Handle<TapHint> TapHint::Create(Place place) {
  const auto hint = OpenPopup<TapHint>(tutorial::kBundle, "TapTapScreen");
  // Renamed so that other code can find the open hint by kName.
  hint->GetNode()->SetName(kName);
  hint->MoveTo(place);
  return hint;
}

// At position (0, 0), kFromRight puts the fingertip at (-150, 20). kFromLeft mirrors the hand, so
// the tip is at (150, 20).
void TapHint::MoveTo(Place place) const {
  const auto pointer = Child(kPointer);
  pointer->SetPosition(place.position);
  pointer->SetScale(place.scale);
  pointer->Child<Animator>("Hand")->Play("Arrive");
}

// Two orders, so that something can be lifted between the dimmed layer and the hand.
void TapHint::SetOrders(int layer, int hand) const {
  GetNode()->SetOrder(layer);
  Child(kPointer)->SetOrder(hand);
}

}  // namespace brisquel

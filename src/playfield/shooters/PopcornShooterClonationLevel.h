#pragma once

#include "engine/render/SpriteRenderer.h"
#include "playfield/shooters/PopcornShooterBase.h"

namespace brisquel {

// Throws pops in pairs, the second tinted as a clone.
class PopcornShooterClonationLevel final : public PopcornShooterBase {
  static constexpr Color kCloneColor = Color::FromBytes(0, 230, 255);

  void LaunchNext() override {
    PopcornShooterBase::LaunchNext();
    if (_popcornShot == ListLength()) return;
    const Handle<PopcornBase> clone = TakeNext();
    clone->Launch(throws::Classic());
    clone->Get<SpriteRenderer>()->SetColor(kCloneColor);
  }
};

}  // namespace brisquel

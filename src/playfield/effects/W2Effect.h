#pragma once

#include "engine/animation/Animator.h"
#include "playfield/effects/WorldEffectBase.h"

namespace brisquel {

// Mega Theater: the spotlights begin to swing with the play, and later the film starts.
class W2Effect final : public WorldEffectBase {
 public:
  void SetGameStart() override {
    for (const char* light : {"LeftSpotlight", "RightSpotlight"}) Child<Animator>(light)->SetEnabled(true);
    StartRoutine(WaitForFilmStart());
  }

 private:
  static constexpr float kSecondsBeforeFilm = 20;

  Routine WaitForFilmStart() {
    co_await RealSeconds(kSecondsBeforeFilm);
    Child("Film")->Show();
  }
};

}  // namespace brisquel

#pragma once

#include "playfield/pops/MalusPopThorn.h"

namespace brisquel {

// Three thorns around a spinning hub, which carries them. Each is tapped on its own; the hub never is.
class MalusThornTrap final : public PopcornBase {
 public:
  bool IsTappable() const override { return false; }

 private:
  static constexpr int kThorns = 3;

  void CustomInit() override {
    for (int thorn = 0; thorn < kThorns; ++thorn) ChildAt(thorn)->Add<MalusPopThorn>();
  }
};

}  // namespace brisquel

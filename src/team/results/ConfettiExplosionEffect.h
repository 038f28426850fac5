#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// Blasts of confetti all over the screen, one after another.
class ConfettiExplosionEffect final : public Component {
 public:
  // At the top of the scene, so that it outlives whatever made it.
  static void Create();
  void DestroyEffect();

 private:
  void Awake() override { _spawnRoutine = StartRoutine(Spawn()); }
  void OnDisable() override { DestroyEffect(); }
  Routine Spawn();

  RoutineHandle _spawnRoutine;
};

}  // namespace brisquel

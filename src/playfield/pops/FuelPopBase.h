#pragma once

#include <optional>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "playfield/pops/PopStatus.h"
#include "playfield/pops/PopcornBase.h"

namespace brisquel {

// An ordinary pop: it scores when it bursts, costs a life when it escapes, and abilities may change its look.
class FuelPopBase : public PopcornBase {
 public:
  void Launch(const Throw& how) override;
  void Park() override;

  // Throws before its first launch.
  PopStatus& GetPopStatus() { return _popStatus.value(); }
  void ApplyPopExplosion(const Template& explosion) { _explosionPrefab = explosion; }
  void ApplyPopColor(Color color) { _popRenderer->SetColor(color); }
  void ApplyPopScale(float scale) { GetNode()->SetScale(scale); }
  void ApplyPopExplosionSFX(const std::string& sfx) { _explosionSound = sfx; }

 protected:
  void InitFuelPop(Template explosion);
  // Adds the burst to the level's count of its kind.
  virtual void Tally() = 0;

  int _essences = 0;
  bool _isTriggerPop = false;

 private:
  void PopHit() final;
  void Collected() final;
  void PoppedWithPowers(const PowerHit&) final { Burst(); }

  Handle<SpriteRenderer> _popRenderer;
  std::optional<PopStatus> _popStatus;
};

}  // namespace brisquel

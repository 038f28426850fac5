#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Template.h"

namespace brisquel {

class FuelPopBase;

// Keeps a fuel pop's own look, so that an ability can change it and put it back.
class PopStatus {
 public:
  PopStatus(FuelPopBase& pop, Template explosion, Color color, float scale, std::string explosionSfx);

  void SetPopExplosion(const Template& explosion);
  void ResetPopExplosion() { SetPopExplosion(_basePopExplosion); }
  void SetPopColor(Color color);
  void ResetPopColor() { SetPopColor(_basePopColor); }
  // A factor of its own scale.
  void SetPopScale(float scale);
  void ResetPopScale() { SetPopScale(1); }
  void SetPopExplosionSFX(const std::string& sfx);
  void ResetPopExplosionSFX() { SetPopExplosionSFX(_basePopExplosionSFX); }

 private:
  FuelPopBase& _pop;
  Template _basePopExplosion;
  Color _basePopColor;
  float _basePopScale;
  std::string _basePopExplosionSFX;
};

}  // namespace brisquel

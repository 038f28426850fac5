/*
 * Passes changes of look on to the pop, while the base values stay as constructed for the resets
 * to send through the same setters.
 */
#include "playfield/pops/PopStatus.h"

#include "playfield/pops/FuelPopBase.h"

namespace brisquel {

PopStatus::PopStatus(FuelPopBase& pop, Template explosion, Color color, float scale, std::string explosionSfx)
    : _pop(pop),
      _basePopExplosion(std::move(explosion)),
      _basePopColor(color),
      _basePopScale(scale),
      _basePopExplosionSFX(std::move(explosionSfx)) {}

void PopStatus::SetPopExplosion(const Template& explosion) {
  _pop.ApplyPopExplosion(explosion);
}

void PopStatus::SetPopColor(Color color) {
  _pop.ApplyPopColor(color);
}

void PopStatus::SetPopScale(float scale) {
  // Relative to the base, so calls don't compound: base 0.5 and factor 2 give 1, however often
  // repeated.
  _pop.ApplyPopScale(_basePopScale * scale);
}

void PopStatus::SetPopExplosionSFX(const std::string& sfx) {
  _pop.ApplyPopExplosionSFX(sfx);
}

}  // namespace brisquel

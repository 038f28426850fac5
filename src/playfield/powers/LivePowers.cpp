/*
 * Forwards requests to the manager that registered last. Without one, ApplyTo does nothing and
 * TapHit returns a hit that adds nothing.
 */
#include "playfield/powers/LivePowers.h"

#include "engine/base/Shared.h"

namespace brisquel {

void LivePowers::ApplyTo(PopStatus& status) {
  if (const auto& powers = Shared<Handle<LivePowers>>()) powers->SetPopActiveStatus(status);
}

PowerHit LivePowers::TapHit() {
  const auto& powers = Shared<Handle<LivePowers>>();
  return powers ? powers->GetTapHit() : PowerHit();
}

void LivePowers::BecomeCurrent() {
  Shared<Handle<LivePowers>>() = this;
}

}  // namespace brisquel

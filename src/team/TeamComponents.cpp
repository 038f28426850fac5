/*
 * Enters the team screen's components and two of its result effects in the caller's registry, one
 * Add per type. The panels opened from the power card are not listed, since the card attaches them
 * itself.
 */
#include "team/TeamComponents.h"

#include "team/results/ConfettiExplosionEffect.h"
#include "team/results/ScrollOfTranscendencyItemAnimation.h"
#include "team/screen/MyTeamController.h"
#include "team/screen/MyTeamPowerItemButton.h"
#include "team/screen/MyTeamPowerTeamButton.h"
#include "team/screen/TeamPods.h"

namespace brisquel {

void RegisterTeamComponents(ComponentRegistry& registry) {
  registry.Add<MyTeamController>();
  registry.Add<MyTeamPowerItemButton>();
  registry.Add<MyTeamPowerTeamButton>();
  registry.Add<TeamPods>();
  registry.Add<ConfettiExplosionEffect>();
  registry.Add<ScrollOfTranscendencyItemAnimation>();
}

}  // namespace brisquel

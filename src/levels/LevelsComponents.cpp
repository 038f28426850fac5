/*
 * Adds the component types of the levels to the registry that the caller passes in. A new
 * component type of this module needs its own Add here.
 */
#include "levels/LevelsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "levels/adventure/GameplayManager.h"
#include "levels/endless/EndlessGameplayManager.h"
#include "levels/hud/PowerButtonAnchor.h"

namespace brisquel {

void RegisterLevelsComponents(ComponentRegistry& registry) {
  registry.Add<EndlessGameplayManager>();
  registry.Add<EndlessGameplayTriggersManager>();
  registry.Add<GameplayManager>();
  registry.Add<GameplayTeamPowersPanelController>();
  registry.Add<GameplayTriggersManager>();
  registry.Add<PowerButtonAnchor>();
}

}  // namespace brisquel

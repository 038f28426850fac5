#include "levels/LevelsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "levels/adventure/GameplayManager.h"
#include "levels/hud/PowerButtonAnchor.h"

namespace brisquel {

void RegisterLevelsComponents(ComponentRegistry& registry) {
  registry.Add<GameplayManager>();
  registry.Add<GameplayTeamPowersPanelController>();
  registry.Add<GameplayTriggersManager>();
  registry.Add<PowerButtonAnchor>();
}

}  // namespace brisquel

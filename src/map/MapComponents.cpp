/*
 * Enters the component types of the map's menus into the registry it is given. The entries are in
 * alphabetical order by type name. Two buttons also register a method under a string, which lets
 * it be called by name.
 */
#include "map/MapComponents.h"

#include "map/acts/WorldActsController.h"
#include "map/acts/WorldsSelectDifficultyController.h"
#include "map/endless/EndlessMenuController.h"
#include "map/energy/EnergyTankController.h"
#include "map/levels/LevelsMapLevelSwitchButton.h"
#include "map/levels/WorldLevelsBoostLuckController.h"
#include "map/levels/WorldLevelsBoostPanelController.h"
#include "map/levels/WorldLevelsController.h"
#include "map/levels/WorldLevelsSkiptTicketsPanelController.h"
#include "map/worlds/WorldButton.h"
#include "map/worlds/WorldsMenuController.h"
#include "map/worlds/WorldsProgressionRewardButton.h"
#include "map/worlds/WorldsStarsProgressionController.h"

namespace brisquel {

void RegisterMapComponents(ComponentRegistry& registry) {
  registry.Add<EndlessMenuController>();
  registry.Add<EnergyController>();
  registry.Add<EnergyTankController>();
  registry.Add<LevelCards>();
  registry.Add<LevelsMapLevelSwitchButton>();
  // The click handler of this button only plays an animation, and the scene changes when NextScene
  // is called at its end. The string is the link between the two, so renaming it here alone would
  // leave the click without effect.
  registry.Add<WorldActButton>().Call("NextScene", &WorldActButton::NextScene);
  registry.Add<WorldActsController>();
  registry.Add<WorldButton>().Call("NextScene", &WorldButton::NextScene);
  registry.Add<WorldLevelsBoostLuckController>();
  registry.Add<WorldLevelsBoostPanelController>();
  registry.Add<WorldLevelsController>();
  registry.Add<WorldLevelsSkiptTicketsPanelController>();
  registry.Add<WorldsMenuController>();
  registry.Add<WorldsProgressionRewardButton>();
  registry.Add<WorldsSelectDifficultyController>();
  registry.Add<WorldsStarsProgressionController>();
}

}  // namespace brisquel

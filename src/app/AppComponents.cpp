/*
 * Fills a component registry with the game's own components by passing the same registry to one
 * function for each layer, from the platform and core through to home. It adds nothing directly,
 * so a new layer needs its own call here.
 */
#include "app/AppComponents.h"

#include "core/CoreComponents.h"
#include "home/HomeComponents.h"
#include "levels/LevelsComponents.h"
#include "map/MapComponents.h"
#include "platform/desktop/DesktopPlatform.h"
#include "playfield/PlayfieldComponents.h"
#include "shop/ShopComponents.h"
#include "story/StoryComponents.h"
#include "team/TeamComponents.h"

namespace brisquel {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterPlatformComponents(registry);
  RegisterCoreComponents(registry);
  RegisterPlayfieldComponents(registry);
  RegisterLevelsComponents(registry);
  RegisterStoryComponents(registry);
  RegisterTeamComponents(registry);
  RegisterMapComponents(registry);
  RegisterShopComponents(registry);
  RegisterHomeComponents(registry);
}

}  // namespace brisquel

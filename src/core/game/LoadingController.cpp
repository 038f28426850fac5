#include "core/game/LoadingController.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/scene/Scenes.h"

namespace brisquel {

Routine LoadingController::LoadRoutine(std::string scene) {
  AssetBundlesManager::UnloadAssetBundles();
  // The loading screen is on the display before the long frame that builds the scene.
  co_await NextFrame();
  co_await NextFrame();
  Scenes::Load(scene);
}

}  // namespace brisquel

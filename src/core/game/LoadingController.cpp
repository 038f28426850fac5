#include "core/game/LoadingController.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/scene/Scenes.h"

namespace brisquel {

Routine LoadingController::LoadRoutine(std::string scene) {
  AssetBundlesManager::UnloadAssetBundles();
  // The loading screen is on the display before the scene begins to load, and stays until it stands.
  co_await NextFrame();
  Scenes::Load(scene);
}

}  // namespace brisquel

#include "core/game/LoadingController.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/scene/Scenes.h"

namespace brisquel {

void LoadingController::Load(const std::string& scene) {
  AssetBundlesManager::UnloadAssetBundles();
  // The loading screen is drawn with this frame, and stays while the scene loads.
  Scenes::Load(scene);
}

}  // namespace brisquel

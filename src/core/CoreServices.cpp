#include "core/CoreServices.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/ErrorLoggerManager.h"
#include "core/game/GameManagerScript.h"
#include "core/save/DamagedStores.h"
#include "core/save/GameSaveManager.h"
#include "engine/assets/Assets.h"
#include "platform/Platform.h"

namespace brisquel {

void StartCoreServices(Settings settings) {
  Platform::Accounts().Configure(settings.webClientId);
  Shared<Settings>() = std::move(settings);
  Assets::AddDownloadFolder(GameManagerScript::GetAssetBundlesPath());
  GameSaveManager::Open();
  ErrorLoggerManager::Install();
  AlertsNotificationManager::Load();
  MusicManager::Load();
  // Once the error reports can be written, and every store has been opened.
  DamagedStores::Report();
}

}  // namespace brisquel

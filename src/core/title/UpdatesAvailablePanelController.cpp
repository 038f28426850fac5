/*
 * Sets up one panel for two cases: a newer game, where the button opens the store page, or changed
 * data, where it starts the download inherited from DownloadChain. SetController must be called
 * once the panel is made, since it binds the button and keeps the controller that
 * OnDownloadFinished calls.
 */
#include "core/title/UpdatesAvailablePanelController.h"

#include "core/Settings.h"
#include "core/save/GameSaveManager.h"
#include "core/startup/StartupKeys.h"
#include "data/save/SaveKeys.h"
#include "platform/Platform.h"

namespace brisquel {

void UpdatesAvailablePanelController::SetController(Handle<IntroController> controller, bool newApkVersionAvailable) {
  _introController = std::move(controller);
  if (newApkVersionAvailable) return ShowStorePrompt();
  _downloadButton->OnClick(this, &UpdatesAvailablePanelController::StartDownload);
}

// There is no way on from here.
void UpdatesAvailablePanelController::ShowStorePrompt() {
  Child<Text>("Title/Label")->SetText("New version available!");
  // Without a store page there is nothing to open, so the button is hidden and the message alone
  // asks for the update.
  const bool hasStorePage = !Settings::Current().storePage.empty();
  Child<Text>("Message")->SetText(hasStorePage ? "Tap get button to begin!" : "Please update Brisquel to play on.");
  _downloadButton->SetShown(hasStorePage);
  _downloadButton->Child<Text>("Label")->SetText("GET");
  _downloadButton->OnClick(this, &UpdatesAvailablePanelController::GoToPlayStore);
}

void UpdatesAvailablePanelController::GoToPlayStore() const {
  Platform::GetDevice().OpenUrl(Settings::Current().storePage);
}

// The title screen has loaded the version list already.
void UpdatesAvailablePanelController::StartDownload() {
  // Enters the chain by reporting the list's import as successful, which spares a second request.
  ImportInfoDataCallback(true);
}

bool UpdatesAvailablePanelController::ForcesPlayerImport() const {
  return GameSaveManager::LoadFlag(keys::kForcePlayerDataImport);
}

void UpdatesAvailablePanelController::OnPlayerDataImported() {
  // IntroController's own import is passed over on this path, so the flag that its date change
  // raised has to be lowered here.
  GameSaveManager::SaveKeyToFileAndSync(keys::kForcePlayerDataImport, kNo);
}

}  // namespace brisquel

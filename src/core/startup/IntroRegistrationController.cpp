/*
 * Leads the player through the terms, then the download, then into the tutorial or intro.
 * Accepting the terms records the consent and passes to the StartupController for login. The
 * download button loads the versions and enters the inherited chain, which ends in
 * OnDownloadFinished.
 */
#include "core/startup/IntroRegistrationController.h"

#include "core/save/GameSaveManager.h"
#include "core/startup/StartupController.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/TutorialEntry.h"
#include "data/DataUpdaterManager.h"
#include "data/save/SaveKeys.h"
#include "platform/Platform.h"

namespace brisquel {

// Only a pointer is kept, so the startup controller must outlive this component.
IntroRegistrationController::IntroRegistrationController(StartupController& startup) : _startup(&startup) {}

void IntroRegistrationController::Awake() {
  // Comes first because it finds _downloadButton, which is hooked up below.
  DownloadChain::Awake();
  _termsPanel = Child("TermsPanel");
  _downloadPanel = Child("DownloadPanel");
  Child<Button>("AcceptTermsButton")->OnClick(this, &IntroRegistrationController::AcceptTermsAndGoToResourcesDownload);
  _downloadButton->OnClick(this, &IntroRegistrationController::LoadDataUpdater);
}

void IntroRegistrationController::AcceptTermsAndGoToResourcesDownload() const {
  _termsPanel->Hide();
  Platform::Ads().GrantConsent();
  Platform::Ads().GrantNetworkConsent();
  // Synced before the login starts, so the acceptance does not depend on how the login ends.
  GameSaveManager::SaveKeyToFileAndSync(keys::kLegalAccepted, kYes);
  _startup->LoginPlayer();
}

void IntroRegistrationController::ShowDownloadPanel() const {
  _termsPanel->Hide();
  _downloadPanel->Show();
}

void IntroRegistrationController::LoadDataUpdater() {
  ShowProgress("Checking data version...");
  // A failed load reaches the callback as false and brings the button back.
  DataUpdaterManager::Instance().Load(Bind(this, &IntroRegistrationController::ImportInfoDataCallback));
}

void IntroRegistrationController::OnDownloadFinished() {
  // The mark is saved before either way on is taken, so both the prologue and the intro start with
  // the import recorded.
  GameSaveManager::SaveKeyToFileAndSync(keys::kStartImportDone, kYes);
  if (TutorialEntry::Due() == TutorialEntry::Stage::Prologue) return TutorialEntry::StartPrologue();
  _startup->StartIntro();
}

}  // namespace brisquel

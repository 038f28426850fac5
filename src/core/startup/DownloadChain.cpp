/*
 * Runs the update as a chain of callbacks: each one checks the result of the step before, shows
 * its own step name and starts the next with a bound callback. A subclass enters at
 * ImportInfoDataCallback once the versions are loaded, and is called back through the virtual
 * hooks. Any failed step goes to OfferRetry and ends the chain there.
 */
#include "core/startup/DownloadChain.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/startup/DiskFullText.h"
#include "data/DataUpdaterManager.h"

namespace brisquel {

// A subclass that overrides this must call it before it uses _downloadButton.
void DownloadChain::Awake() {
  _downloadButton = Child<Button>("DownloadButton");
  _downloadProgressPanel = Child("Progress");
  _downloadInfoText = Child<Text>("Progress/Step");
  // The same bar and percent text are handed to all three steps.
  _progress = {Child<Image>("Progress/Fill"), Child<Text>("Progress/Percent")};
}

void DownloadChain::ShowProgress(std::string_view stepName) const {
  // With the button hidden, a second press cannot start another chain while a step is under way.
  _downloadButton->Hide();
  _downloadProgressPanel->Show();
  _downloadInfoText->SetText(stepName);
}

void DownloadChain::ImportInfoDataCallback(bool versionsLoaded) {
  if (!versionsLoaded) return OfferRetry(kImportFailedText);
  ShowProgress("Importing data...");
  DataUpdaterManager::Instance().CheckInfoDataUpdates(Bind(this, &DownloadChain::ImportPlayerDataCallback), _progress);
}

void DownloadChain::ImportPlayerDataCallback(bool infoImported) {
  if (!infoImported) return OfferRetry(kImportFailedText);
  ShowProgress("Importing player data...");
  DataUpdaterManager::Instance().CheckPlayerDataUpdates(Bind(this, &DownloadChain::DownloadAssetBundlesCallback),
                                                        _progress, ForcesPlayerImport(), /*showConnecting=*/false);
}

void DownloadChain::DownloadAssetBundlesCallback(bool playerImported) {
  if (!playerImported) return OfferRetry(kImportFailedText);
  // Runs before the bundles are checked, so a bundle download that fails and is retried through
  // the chain comes here again. Overrides must bear being called more than once.
  OnPlayerDataImported();
  ShowProgress("Downloading assets...");
  DataUpdaterManager::Instance().CheckAssetBundlesUpdates(Bind(this, &DownloadChain::StartGameCallback), _progress);
}

void DownloadChain::StartGameCallback(BundlesDownloaded downloaded) {
  using End = BundlesDownloaded::End;
  // A full disk is told apart from other failures because it brings the sizes for the message; a
  // retry alone would not help until room is freed.
  if (downloaded.end == End::DiskFull) return OfferRetry(DiskFullText(downloaded.roomNeeded, downloaded.roomFree));
  if (downloaded.end == End::Failed) return OfferRetry("Assets download failed, please retry");
  OnDownloadFinished();
  Hide();
}

void DownloadChain::OfferRetry(std::string_view problem) const {
  _downloadButton->Show();
  AlertPopupManager::ShowActiveTextAlert(problem);
}

}  // namespace brisquel

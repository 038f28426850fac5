#pragma once

#include "core/startup/DownloadChain.h"
#include "core/title/IntroController.h"

namespace brisquel {

// The title screen's offer to fetch changed tables and bundles, or to go to the store for a newer game.
class UpdatesAvailablePanelController final : public DownloadChain {
 public:
  void SetController(Handle<IntroController> controller, bool newApkVersionAvailable);

 private:
  void ShowStorePrompt();
  void GoToPlayStore() const;
  void StartDownload();

  bool ForcesPlayerImport() const override;
  void OnPlayerDataImported() override;
  void OnDownloadFinished() override { _introController->StartLoadingMenu(); }

  Handle<IntroController> _introController;
};

}  // namespace brisquel

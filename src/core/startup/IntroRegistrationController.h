#pragma once

#include "core/startup/DownloadChain.h"

namespace brisquel {

class StartupController;

// The first run's two pages: the terms before the sign-in, and the download after it.
class IntroRegistrationController final : public DownloadChain {
 public:
  explicit IntroRegistrationController(StartupController& startup);

  void ShowTermsPanel() const { _termsPanel->Show(); }
  void ShowDownloadPanel() const;

 private:
  void Awake() override;
  void AcceptTermsAndGoToResourcesDownload() const;
  void LoadDataUpdater();
  void OnDownloadFinished() override;

  Handle<StartupController> _startup;
  Handle<Node> _termsPanel;
  Handle<Node> _downloadPanel;
};

}  // namespace brisquel

#pragma once

#include <string_view>

#include "data/import/BundleDownload.h"
#include "data/import/Import.h"
#include "engine/ui/Button.h"

namespace brisquel {

// A panel whose button fetches what has changed: the static tables, the player's tables, then the bundles.
// A step that fails brings the button back, and the next press goes on with what is still missing.
class DownloadChain : public Component {
 protected:
  void Awake() override;

  // Swaps the button for the progress area.
  void ShowProgress(std::string_view stepName) const;
  void ImportInfoDataCallback(bool versionsLoaded);

  virtual bool ForcesPlayerImport() const { return false; }
  virtual void OnPlayerDataImported() {}
  // The panel hides afterwards.
  virtual void OnDownloadFinished() = 0;

  Handle<Button> _downloadButton;

 private:
  void ImportPlayerDataCallback(bool infoImported);
  void DownloadAssetBundlesCallback(bool playerImported);
  void StartGameCallback(BundlesDownloaded downloaded);
  void OfferRetry(std::string_view problem) const;

  Handle<Node> _downloadProgressPanel;
  Handle<Text> _downloadInfoText;
  ImportProgress _progress;
};

// Also said by the title screen, which imports without a panel.
inline constexpr char kImportFailedText[] = "Data import failed, please retry";

}  // namespace brisquel

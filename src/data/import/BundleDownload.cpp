#include "data/import/BundleDownload.h"

#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/assets/Assets.h"
#include "engine/base/Digest.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/storage/Disk.h"

namespace brisquel {
namespace {

constexpr int kAttemptsPerFile = 3;
constexpr char kManifestEnding[] = ".manifest";
constexpr std::string_view kHashLabel = "hash: ";

std::optional<std::string> Downloaded(const std::string& file) {
  return Shared<Disk>().Read(NetworkManager::StartAssetBundleDownload(file).value().downloadTo);
}

// A manifest without a hash vouches for any archive.
bool IsVouchedFor(const std::string& bundle, const std::string& manifest) {
  for (const std::string& line : Split(manifest, "\n")) {
    if (line.starts_with(kHashLabel)) return line.substr(kHashLabel.size()) == Sha256Hex(bundle);
  }
  return true;
}

// Kept alive by its request in flight. Each reply sends the next request itself, so that a file does not cost a frame.
class BundleDownload : public std::enable_shared_from_this<BundleDownload> {
 public:
  BundleDownload(std::vector<ImportEntry> bundles, ImportCallback onEnd, ImportProgress progress)
      : _bundles(std::move(bundles)), _onEnd(std::move(onEnd)), _progress(progress) {}

  void FetchBundle() {
    if (_index == _bundles.size()) return _onEnd(true);
    Fetch(Current().name, &BundleDownload::FetchManifest);
  }

 private:
  using Step = void (BundleDownload::*)();

  const ImportEntry& Current() const { return _bundles[_index]; }

  void FetchManifest() {
    // A copy that is open still reads the file that has just been replaced.
    Assets::Unload(Current().name);
    Fetch(Current().name + kManifestEnding, &BundleDownload::StoreVersion);
  }

  // A damaged archive is fetched again, as often as a file that does not arrive.
  void StoreVersion() {
    const auto bundle = Downloaded(Current().name);
    const auto manifest = Downloaded(Current().name + kManifestEnding);
    if (!bundle || !manifest || !IsVouchedFor(*bundle, *manifest)) {
      return ++_damaged < kAttemptsPerFile ? FetchBundle() : _onEnd(false);
    }
    _damaged = 0;
    GameSaveManager::SaveKeyToFileAndSync(keys::kVersion(Current().name), Current().version);
    GameSaveManager::SaveAssetBundleVersion(Current().name, Current().version, true);
    ++_index;
    FetchBundle();
  }

  void Fetch(const std::string& file, Step next, int attempt = 1) {
    const auto onFinished = [this, self = shared_from_this(), file, next, attempt](const HttpResponse& response) {
      if (!response.IsGood()) return attempt < kAttemptsPerFile ? Fetch(file, next, attempt + 1) : _onEnd(false);
      _progress.Show(_index, _bundles.size() + 1);
      (this->*next)();
    };
    Http::Get(NetworkManager::StartAssetBundleDownload(file).value(), onFinished);
  }

  std::vector<ImportEntry> _bundles;
  ImportCallback _onEnd;
  ImportProgress _progress;
  size_t _index = 0;
  int _damaged = 0;
};

}  // namespace

void DownloadAssetBundles(std::vector<ImportEntry> assetBundles, ImportCallback callback, ImportProgress progress) {
  if (!std::ranges::all_of(assetBundles, IsPlainName, &ImportEntry::name)) return callback(false);
  if (!assetBundles.empty()) progress.Show(0, assetBundles.size());
  std::make_shared<BundleDownload>(std::move(assetBundles), std::move(callback), progress)->FetchBundle();
}

}  // namespace brisquel

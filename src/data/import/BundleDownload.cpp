#include "data/import/BundleDownload.h"

#include "core/game/GameManagerScript.h"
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
// Beside the bundles' own bytes: each of a bundle's two files ends in part of a block of the disk, and after each
// bundle the save is written anew beside its old copy.
constexpr std::uintmax_t kBlock = 4096;
constexpr std::uintmax_t kFilesPerBundle = 2;
constexpr std::uintmax_t kRoomForTheSave = 1 << 20;

using End = BundlesDownloaded::End;

std::filesystem::path PathOf(const std::string& file) {
  return NetworkManager::StartAssetBundleDownload(file).value().downloadTo;
}

std::optional<std::string> Downloaded(const std::string& file) {
  return Shared<Disk>().Read(PathOf(file));
}

// What the bundle adds to the disk: a file that it replaces gives its room back.
std::intmax_t Growth(const ImportEntry& bundle) {
  std::intmax_t kept = 0;
  for (const std::string& file : {bundle.name, bundle.name + kManifestEnding}) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(PathOf(file), missing);
    if (!missing) kept += static_cast<std::intmax_t>(size);
  }
  return static_cast<std::intmax_t>(bundle.bytes) - kept;
}

// None when the file system does not say.
std::optional<std::uintmax_t> RoomFree() {
  std::error_code unknown;
  const auto space = std::filesystem::space(GameManagerScript::GetAssetBundlesPath(), unknown);
  return unknown ? std::nullopt : std::optional(space.available);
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
  BundleDownload(std::vector<ImportEntry> bundles, BundlesCallback onEnd, ImportProgress progress)
      : _bundles(std::move(bundles)), _onEnd(std::move(onEnd)), _progress(progress) {}

  // A disk that has less room than the bundles add cannot take them, and is told before any is fetched. Where the
  // server gives no sizes, or the room is there, a full disk is found as a file is written.
  void Start() {
    std::intmax_t growth = 0;
    for (const ImportEntry& bundle : _bundles) growth += Growth(bundle);
    const auto free = RoomFree();
    const bool sized = std::ranges::all_of(_bundles, [](const ImportEntry& bundle) { return bundle.bytes > 0; });
    if (sized && free && growth > static_cast<std::intmax_t>(*free)) return EndDiskFull();
    FetchBundle();
  }

 private:
  using Step = void (BundleDownload::*)();

  const ImportEntry& Current() const { return _bundles[_index]; }

  void FetchBundle() {
    if (_index == _bundles.size()) return _onEnd({});
    Fetch(Current().name, &BundleDownload::FetchManifest);
  }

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
      return ++_damaged < kAttemptsPerFile ? FetchBundle() : _onEnd({.end = End::Failed});
    }
    _damaged = 0;
    GameSaveManager::SaveKeyToFileAndSync(keys::kVersion(Current().name), Current().version);
    GameSaveManager::SaveAssetBundleVersion(Current().name, Current().version, true);
    ++_index;
    FetchBundle();
  }

  // Tells the room that the bundles from the current one on add, with what the download writes beside them.
  void EndDiskFull() {
    std::uintmax_t needed = kRoomForTheSave;
    for (size_t bundle = _index; bundle < _bundles.size(); ++bundle) {
      if (_bundles[bundle].bytes == 0) return _onEnd({.end = End::DiskFull, .roomFree = RoomFree()});
      needed += std::max<std::intmax_t>(Growth(_bundles[bundle]), 0) + kFilesPerBundle * kBlock;
    }
    _onEnd({.end = End::DiskFull, .roomNeeded = needed, .roomFree = RoomFree()});
  }

  void Fetch(const std::string& file, Step next, int attempt = 1) {
    const auto onFinished = [this, self = shared_from_this(), file, next, attempt](const HttpResponse& response) {
      if (response.isDiskFull) return EndDiskFull();
      if (!response.IsGood()) {
        return attempt < kAttemptsPerFile ? Fetch(file, next, attempt + 1) : _onEnd({.end = End::Failed});
      }
      _progress.Show(_index, _bundles.size() + 1);
      (this->*next)();
    };
    Http::Get(NetworkManager::StartAssetBundleDownload(file).value(), onFinished);
  }

  std::vector<ImportEntry> _bundles;
  BundlesCallback _onEnd;
  ImportProgress _progress;
  size_t _index = 0;
  int _damaged = 0;
};

}  // namespace

void DownloadAssetBundles(std::vector<ImportEntry> assetBundles, BundlesCallback callback, ImportProgress progress) {
  if (!std::ranges::all_of(assetBundles, IsPlainName, &ImportEntry::name)) return callback({.end = End::Failed});
  if (!assetBundles.empty()) progress.Show(0, assetBundles.size());
  std::make_shared<BundleDownload>(std::move(assetBundles), std::move(callback), progress)->Start();
}

}  // namespace brisquel

/*
 * Loads bundles on demand and hands out what they hold. A lookup by name first makes sure that its
 * bundle is loaded, while the async load also warms the bundle's templates, a few in each frame.
 */
#include "core/assets/AssetBundlesManager.h"

#include "engine/assets/Archive.h"
#include "engine/render/Screen.h"

namespace brisquel {
namespace {

constexpr int kTemplatesPerFrame = 4;

}  // namespace

Sprite AssetBundlesManager::GetSprite(std::string_view bundleKey, std::string_view assetKey) {
  return GetAsset<Sprite>(bundleKey, assetKey);
}

Handle<Node> AssetBundlesManager::Instantiate(std::string_view bundleKey, std::string_view assetKey,
                                              const Handle<Node>& parent, std::optional<Vec2> position) {
  return GetAsset<Template>(bundleKey, assetKey).Instantiate(parent, position);
}

void AssetBundlesManager::LoadAssetBundle(std::string_view bundleKey) {
  if (Assets::IsLoaded(bundleKey)) return;
  Assets::Load(bundleKey);
  AudioClip::PreloadBundle(bundleKey);
}

Routine AssetBundlesManager::LoadAssetBundleAsync(std::string bundleKey) {
  if (Assets::IsLoaded(bundleKey)) co_return;
  LoadAssetBundle(bundleKey);
  const std::vector<Props> entries = Assets::Load(bundleKey).Entries();
  int warmed = 0;
  for (const Props& entry : entries) {
    if (entry.Tag() != Template::kAssetKind) continue;
    // The count is tested before it grows, so the routine waits a frame before templates 0, 4, 8
    // and so on: with 9 templates it waits three times, the first time before it has warmed one.
    if (warmed++ % kTemplatesPerFrame == 0) co_await NextFrame();
    Screen::Warm(Template(entry));
  }
}

void AssetBundlesManager::UnloadAssetBundles() {
  Assets::UnloadDownloaded();
}

void AssetBundlesManager::UnloadAssetBundle(std::string_view bundleKey) {
  Assets::Unload(bundleKey);
}

}  // namespace brisquel

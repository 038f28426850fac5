#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace brisquel {

// Assets by bundle and name. A bundle loads on first use and stays until the next loading screen.
// A missing asset, a missing or damaged bundle and a bundle name that is not plain all throw; no failure is remembered.
class AssetBundlesManager {
 public:
  template <class T>
  static T GetAsset(std::string_view bundleKey, std::string_view assetKey) {
    LoadAssetBundle(bundleKey);
    return Assets::Get<T>(bundleKey, assetKey);
  }
  static Sprite GetSprite(std::string_view bundleKey, std::string_view assetKey);
  // A copy of a template, as the parent's last child or at the top of the scene.
  static Handle<Node> Instantiate(std::string_view bundleKey, std::string_view assetKey,
                                  const Handle<Node>& parent = {}, std::optional<Vec2> position = {});

  static void LoadAssetBundle(std::string_view bundleKey);
  // To co_await. Spreads the decoding of its templates' pictures over frames; over at once when it is loaded.
  static Routine LoadAssetBundleAsync(std::string bundleKey);
  // What was taken from them stays usable. Bundles that ship with the game stay loaded.
  static void UnloadAssetBundles();
  static void UnloadAssetBundle(std::string_view bundleKey);
};

}  // namespace brisquel

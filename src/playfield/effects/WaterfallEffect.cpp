/*
 * Plays the light and bump animations of single baskets and puts smoke at their places. Awake
 * fills the basket list and loads the smoke, so it has to run before the other methods.
 */
#include "playfield/effects/WaterfallEffect.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/render/Screen.h"
#include "playfield/effects/LevelEffect.h"

namespace brisquel {
namespace {

constexpr Vec2 kFirstPoof{-4.06f, 4.1f};
constexpr Vec2 kPoofSpacing{2.71f, 0};

}  // namespace

void WaterfallEffect::Awake() {
  _cloudPrefab = AssetBundlesManager::GetAsset<Template>(kLevelEffectsBundle, "BasketSmokeEffect");
  Screen::Warm(_cloudPrefab);
  for (int index = 0; index < kBaskets; ++index) _baskets.push_back(Child<Animator>(fmt::format("Basket{}", index)));
}

void WaterfallEffect::PlayBasketLightsAnim(int index) const {
  for (const char* light : {"CentralLight", "LeftLight", "RightLight"}) {
    // An index outside 0 to 3 makes at() throw.
    _baskets.at(index)->Child<Animator>(light)->Play(fmt::format("Waterfall{}Anim", light));
  }
}

void WaterfallEffect::PlayBasketBumpAnim(int index) const {
  _baskets.at(index)->Play("BasketBumpAnim");
}

void WaterfallEffect::ShowCloudPoof(int index) const {
  // Basket 2 gets its smoke at x = -4.06 + 2 * 2.71 = 1.36.
  _cloudPrefab.Instantiate({}, kFirstPoof + kPoofSpacing * static_cast<float>(index));
}

}  // namespace brisquel

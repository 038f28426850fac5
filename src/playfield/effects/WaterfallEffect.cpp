#include "playfield/effects/WaterfallEffect.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "playfield/effects/LevelEffect.h"

namespace brisquel {
namespace {

constexpr Vec2 kFirstPoof{-4.06f, 4.1f};
constexpr Vec2 kPoofSpacing{2.71f, 0};

Template Cloud() {
  return AssetBundlesManager::GetAsset<Template>(kLevelEffectsBundle, "BasketSmokeEffect");
}

}  // namespace

void WaterfallEffect::Awake() {
  Screen::Warm(Cloud());
}

void WaterfallEffect::PlayBasketLightsAnim(int index) const {
  for (const char* light : {"CentralLight", "LeftLight", "RightLight"}) {
    Basket(index)->Child<Animator>(light)->Play(fmt::format("Waterfall{}Anim", light));
  }
}

void WaterfallEffect::PlayBasketBumpAnim(int index) const {
  Basket(index)->Get<Animator>()->Play("BasketBumpAnim");
}

void WaterfallEffect::ShowCloudPoof(int index) const {
  Cloud().Instantiate({}, kFirstPoof + kPoofSpacing * static_cast<float>(index));
}

}  // namespace brisquel

/*
 * Takes a classic pop from the pool and dresses it in a random face of the skin in use. An
 * animated skin replaces a clip of the Animator, a still one only sets the sprite. The rest of its
 * life, from launch to score, is run by FuelPopBase.
 */
#include "playfield/pops/ClassicPopcorn.h"

#include "core/assets/AssetBundlesManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Collection.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "playfield/PlayfieldController.h"
#include "playfield/PopcornGameplayPool.h"
#include "playfield/pops/PopCodes.h"
#include "rules/GameplayLevelsManager.h"

namespace brisquel {
namespace {

constexpr int kFaces = 12;

}  // namespace

Handle<ClassicPopcorn> ClassicPopcorn::Create() {
  const auto pop = PopcornGameplayPool::CreatePop(pop_code::kClassic).As<ClassicPopcorn>();
  // Every skin's bundle needs "C1" to "C12", as clips if the skin is animated and as sprites if
  // not.
  const std::string face = fmt::format("C{}", Random::Int(1, kFaces));
  if (GeneralInfo::GetAnimatedClassicSkinInfo(save::kClassicSkins.InUse())) {
    pop->SetAnimatedSkin(SkinBundle(), face);
  } else {
    pop->Get<SpriteRenderer>()->SetSprite(AssetBundlesManager::GetSprite(SkinBundle(), face));
  }
  return pop;
}

std::string ClassicPopcorn::SkinBundle() {
  return "pops_classic" + save::kClassicSkins.InUse();
}

void ClassicPopcorn::SetAnimatedSkin(const std::string& bundle, const std::string& face) {
  Get<Animator>()->OverrideClip("NormalPopDummyAnim", AssetBundlesManager::GetAsset<AnimationClip>(bundle, face));
  SetAnimatedSkinActive();
}

void ClassicPopcorn::CustomInit() {
  InitFuelPop(ClassicExplosion());
  // Paid out by the base class when the pop bursts.
  _essences = GeneralInfo::GetPopEssences(rules::kClassicPopRarity);
}

void ClassicPopcorn::OnEnable() {
  // SetAnimatedSkin only raises the flag, and the Animator learns of it here. The flag must
  // therefore be up before the pop is enabled.
  if (_isAnimatedSkinActive) Get<Animator>()->SetBool("AnimatedSkin", true);
}

void ClassicPopcorn::Tally() {
  PlayfieldController::Current().AddGenericPopPopped("CLASSIC");
}

}  // namespace brisquel

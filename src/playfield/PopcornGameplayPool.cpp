#include "playfield/PopcornGameplayPool.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "engine/assets/Archive.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/render/Screen.h"
#include "playfield/pops/ArmoredBalloonPop.h"
#include "playfield/pops/ArmoredPop.h"
#include "playfield/pops/BalloonPop.h"
#include "playfield/pops/ClassicPopcorn.h"
#include "playfield/pops/MalusThornTrap.h"
#include "playfield/pops/PopCodes.h"
#include "playfield/pops/ShowcasePopcorn.h"

namespace brisquel {
namespace {

using namespace pop_code;

constexpr char kPopSoundsBundle[] = "gameplay_sfx_pops";

struct PopInfo {
  const char* code;
  Template (Template::*addBehaviour)() const;
  const char* bundle;
  const char* asset;
};

constexpr PopInfo kPops[] = {
    {kClassic, &Template::With<ClassicPopcorn>, kFuelPopsBundle, "ClassicPop"},
    {"Common", &Template::With<ShowcasePopcorn>, kFuelPopsBundle, "CommonPop"},
    {"Rare", &Template::With<ShowcasePopcorn>, kFuelPopsBundle, "RarePop"},
    {"Mythic", &Template::With<ShowcasePopcorn>, kFuelPopsBundle, "MythicPop"},
    {"Secret", &Template::With<ShowcasePopcorn>, kFuelPopsBundle, "SecretPop"},
    {kBalloon, &Template::With<BalloonPop>, kBalloonPopsBundle, kBalloon},
    {kArmoredLight, &Template::With<ArmoredPop>, kArmoredPopsBundle, kArmoredLight},
    {kArmoredHeavy, &Template::With<ArmoredPop>, kArmoredPopsBundle, kArmoredHeavy},
    {kArmoredPanzer, &Template::With<ArmoredPop>, kArmoredPopsBundle, kArmoredPanzer},
    {kArmoredBalloonEasy, &Template::With<ArmoredBalloonPop>, kArmoredPopsBundle, kArmoredBalloonEasy},
    {kArmoredBalloonNormal, &Template::With<ArmoredBalloonPop>, kArmoredPopsBundle, kArmoredBalloonNormal},
    {kArmoredBalloonHard, &Template::With<ArmoredBalloonPop>, kArmoredPopsBundle, kArmoredBalloonHard},
    {kThorn, &Template::With<MalusPopThorn>, kMalusPopsBundle, kThorn},
    {kThornTrap, &Template::With<MalusThornTrap>, kMalusPopsBundle, kThornTrap},
};

// Pops choose many of their pictures as they fly, so those of the templates are not enough.
void WarmPictures(const std::string& bundle) {
  AssetBundlesManager::LoadAssetBundle(bundle);
  for (const Props& entry : Assets::Load(bundle).Entries()) {
    if (entry.Tag() == Sprite::kAssetKind) Screen::Warm(Assets::Get<Sprite>(bundle, entry.String("name")));
  }
}

}  // namespace

Handle<PopcornGameplayPool> PopcornGameplayPool::Instance() {
  return Shared<Handle<PopcornGameplayPool>>();
}

void PopcornGameplayPool::Awake() {
  Shared<Handle<PopcornGameplayPool>>() = this;
}

void PopcornGameplayPool::InitPopPool() {
  StartRoutine(Load());
}

Routine PopcornGameplayPool::Load() {
  try {
    co_await AddBundleAsync();
    _isLoadingCompleted = true;
  } catch (const std::exception&) {
    Log::CaughtException();
    AlertPopupManager::AlertPopup(kFatalErrorAlert, "Exception occurred\nPlease close and restart the game");
  }
}

Routine PopcornGameplayPool::AddBundleAsync() {
  AssetBundlesManager::LoadAssetBundle(kPopSoundsBundle);
  WarmPictures(ClassicPopcorn::SkinBundle());
  for (const PopInfo& pop : kPops) {
    if (!Assets::IsLoaded(pop.bundle)) {
      co_await AssetBundlesManager::LoadAssetBundleAsync(pop.bundle);
      WarmPictures(pop.bundle);
    }
    const Template look = AssetBundlesManager::GetAsset<Template>(pop.bundle, pop.asset);
    _pops[pop.code] = (look.*pop.addBehaviour)().Hidden();
  }
}

void PopcornGameplayPool::ResetPool() {
  _pops.clear();
  Shared<Handle<PopcornGameplayPool>>() = {};
}

Template PopcornGameplayPool::GetPopPrefab(std::string_view popCode) const {
  const auto found = _pops.find(popCode);
  return found == _pops.end() ? Template() : found->second;
}

Handle<PopcornBase> PopcornGameplayPool::CreatePop(std::string_view popCode) {
  const Template prefab = Instance()->GetPopPrefab(popCode);
  if (!prefab) throw Error("no pop has the code \"{}\"", popCode);
  return prefab.Instantiate()->Get<PopcornBase>();
}

}  // namespace brisquel

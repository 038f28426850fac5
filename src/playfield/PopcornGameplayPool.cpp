/*
 * Builds a table from pop codes to hidden templates that already carry their behaviour, and makes
 * pops from it. InitPopPool fills the table in one go and then starts a routine that warms the
 * pictures over later frames. CreatePop finds the pool through the shared handle that Awake sets
 * and ResetPool clears, so it works only between those two, once the table is filled.
 */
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
#include "playfield/powers/pops/FuelPowers.h"
#include "playfield/powers/pops/PP1.h"
#include "playfield/powers/pops/PP2.h"

namespace brisquel {
namespace {

using namespace pop_code;

constexpr char kPopSoundsBundle[] = "gameplay_sfx_pops";

// One row for each pop: its code, the behaviour to attach, and where its look is stored.
struct PopInfo {
  const char* code;
  // Points to an instance of With, so that a plain table can choose a component type for each row.
  Template (Template::*addBehaviour)() const;
  const char* bundle;
  const char* asset;
};

// Rows that share a bundle must stay together, because SetPopsDictionary drops a repeated bundle
// only when it follows itself.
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
    {"PP1", &Template::With<PP1>, "gameplay_powers_PP1", "PP1"},
    {"PP2", &Template::With<PP2>, "gameplay_powers_PP2", "PP2"},
    {"PP3", &Template::With<PP3>, "gameplay_powers_PP3", "PP3"},
    {"PP4", &Template::With<PP4>, "gameplay_powers_PP4", "PP4"},
    {"PP5", &Template::With<PP5>, "gameplay_powers_PP5", "PP5"},
    {"PP6", &Template::With<PP6>, "gameplay_powers_PP6", "PP6"},
};

// Few enough to fit into a frame, and enough to be through by the end of the countdown.
constexpr int kAssetsWarmedPerFrame = 2;

}  // namespace

Handle<PopcornGameplayPool> PopcornGameplayPool::Instance() {
  return Shared<Handle<PopcornGameplayPool>>();
}

void PopcornGameplayPool::Awake() {
  Shared<Handle<PopcornGameplayPool>>() = this;
}

void PopcornGameplayPool::InitPopPool() {
  try {
    // The argument is evaluated first, so the table is full before the routine starts. Completed
    // therefore means that pops can be created, not that their pictures are warm.
    StartRoutine(Warm(SetPopsDictionary()));
    _isLoadingCompleted = true;
  } catch (const std::exception&) {
    Log::CaughtException();
    AlertPopupManager::AlertPopup(kFatalErrorAlert, "Exception occurred\nPlease close and restart the game");
  }
}

std::vector<std::string> PopcornGameplayPool::SetPopsDictionary() {
  AssetBundlesManager::LoadAssetBundle(kPopSoundsBundle);
  // The skin's bundle goes first, as no row of the table names it. The sounds are left out, since
  // the list is for warming pictures.
  std::vector<std::string> bundles{ClassicPopcorn::SkinBundle()};
  AssetBundlesManager::LoadAssetBundle(bundles.front());
  for (const PopInfo& pop : kPops) {
    const Template look = AssetBundlesManager::GetAsset<Template>(pop.bundle, pop.asset);
    // With returns a new template and leaves the loaded one alone, so one look could serve several
    // behaviours.
    _pops[pop.code] = (look.*pop.addBehaviour)().Hidden();
    // The five fuel rows add their bundle once.
    if (bundles.back() != pop.bundle) bundles.emplace_back(pop.bundle);
  }
  return bundles;
}

// Pops choose many of their pictures as they fly, so those of the templates are not enough.
Routine PopcornGameplayPool::Warm(std::vector<std::string> bundles) {
  int warmed = 0;
  for (const std::string& bundle : bundles) {
    AssetBundlesManager::LoadAssetBundle(bundle);
    const std::vector<Props> entries = Assets::Load(bundle).Entries();
    for (const Props& entry : entries) {
      const bool isPicture = entry.Tag() == Sprite::kAssetKind;
      // Other kinds of asset are skipped before the count, so they use up none of a frame's share.
      if (!isPicture && entry.Tag() != Template::kAssetKind) continue;
      // Waits before assets 0, 2, 4 and so on, which puts two in each frame. The count runs on
      // across bundles, so a bundle with an odd number of assets shares its last frame with the
      // next.
      if (warmed++ % kAssetsWarmedPerFrame == 0) co_await NextFrame();
      if (isPicture) {
        Screen::Warm(AssetBundlesManager::GetSprite(bundle, entry.String("name")));
      } else {
        Screen::Warm(Template(entry));
      }
    }
  }
}

// Templates handed out earlier are separate values, but new lookups find nothing until the table
// is filled again.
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
  // An empty template tests false, which is how GetPopPrefab reports an unknown code.
  if (!prefab) throw Error("no pop has the code \"{}\"", popCode);
  return prefab.Instantiate()->Get<PopcornBase>();
}

}  // namespace brisquel

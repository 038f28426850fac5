/*
 * Draws one world's pops and medals from counts read out of the save in Awake, and switches
 * between the viewer, the world switcher and the skin selector. ReloadShowcase changes the world:
 * it sets _worldSelected, by which Counts() picks its row, then redraws the shelves and medals and
 * hands the same counts to the viewer. Toggle and WatchPop share _showcaseState, which decides
 * whether a button opens its panel or closes it. Badges are taken away through MarkSeen, which
 * also has the home page and the quick menu refresh theirs.
 */
#include "home/showcase/ShowcasePageController.h"

#include <algorithm>

#include "core/alerts/AlertsNotificationManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/menu/HomeMenuController.h"
#include "home/showcase/ShowcaseSwitchWorldController.h"
#include "home/showcase/ShowcaseWatchPopController.h"

namespace brisquel {
namespace {

// A half-open range of pop indices: {"Rare", 3, 6} covers indices 3, 4 and 5, which are the pops
// P4 to P6. The name is also the end of the medal's sprite name, as in "MedalRare".
struct RarityGroup {
  const char* name;
  int startIndex;
  int endIndex;
};

constexpr RarityGroup kRarityGroups[] = {{"Common", 0, 3}, {"Rare", 3, 6}, {"Mythic", 6, 8}, {"Secret", 8, 9}};
// The medals panel must hold its children in the order of the groups, two for each: "Secret", the
// fourth group, takes children 6 and 7.
constexpr int kMedalsPerGroup = 2;

// The index counts from 0 and the code from 1, so index 0 of world 2 gives "P1W2". The same code
// is the key in the save, the name of the sprite and the code of the badge.
std::string PopCode(int index, int world) {
  return fmt::format("P{}W{}", index + 1, world);
}

Sprite PageSprite(std::string_view name) {
  return AssetBundlesManager::GetSprite(ShowcasePageController::kBundle, name);
}

void SetButtonActive(const Button& button, bool active) {
  button.Get<Image>()->SetSprite(PageSprite(active ? "ShowcaseButtonActive" : "ShowcaseButtonInactive"));
}

}  // namespace

// World 1 stands in until a world has been stored. The switcher starts from this value too.
int ShowcasePageController::StoredWorld() {
  return GameSaveManager::LoadValueFromFile(kWorldSetKey, 1);
}

void ShowcasePageController::Awake() {
  _home = HomeMenuController::Find();
  _worldNameText = Child<Text>("WorldName/Label");
  _popsPanel = Child("PopsView/Pops");
  _showcaseMedalsPanel = Child("Medals");
  _showcaseBGPanel = Child<Image>("Cabinet");
  _switchWorldButton = Child<Button>("SwitchWorldButton");
  _selectSkinButton = Child<Button>("SelectSkinButton");
  _watchPopPanel = Child<ShowcaseWatchPopController>("WatchPopPanel");
  _switchWorldPanel = Child<ShowcaseSwitchWorldController>("SwitchWorldPanel");
  _selectSkinPanel = Child("SelectSkinPanel");

  // Has to come before the first reload: Counts() reads with at(), which throws while no world has
  // been loaded.
  LoadUnlockedShowcasePops();
  ReloadShowcase(StoredWorld());
  LoadNotification();
  _switchWorldButton->OnClick(this, &ShowcasePageController::ToggleSwitchWorldPanel);
  _selectSkinButton->OnClick(this, &ShowcasePageController::ToggleSelectSkinPanel);
}

void ShowcasePageController::LoadUnlockedShowcasePops() {
  for (int world = 1; world <= GeneralInfo::GetTotalWorlds(); ++world) {
    const Json pops = GameSaveManager::LoadJson(keys::kShowcasePops(world), Json::Object());
    // Rows are appended in world order, which is what lets Counts() find world 3 at position 2. A
    // second run would add rows behind these and leave the old counts in use.
    PopCounts& counts = _worldsShowcasePops.emplace_back();
    for (int index = 0; index < kShowcasePops; ++index) {
      // A pop that is missing from the save, or has no "popValue", counts as 0 and so as not
      // collected.
      counts[index] = pops.Find(PopCode(index, world)).value_or(Json::Object()).Find("popValue").value_or(0).Int();
    }
  }
}

void ShowcasePageController::ReloadShowcase(int worldSelected) {
  // Set first, because everything below reads the world from it, directly or through Counts(). The
  // world must lie between 1 and the total number of worlds.
  _worldSelected = worldSelected;
  LoadShowcasePops();
  LoadShowcaseMedals();
  _watchPopPanel->SetWorldPops(Counts(), _worldSelected);
}

void ShowcasePageController::LoadShowcasePops() const {
  _worldNameText->SetText(GeneralInfo::GetWorldName(_worldSelected));
  for (const auto& shelf : Child("PopsView/Shelves")->Children()) {
    shelf->Get<Image>()->SetSprite(PageSprite(fmt::format("ShelfWorld{}", _worldSelected)));
  }
  const std::string bundle = fmt::format("pops_world{}", _worldSelected);
  for (int index = 0; index < kShowcasePops; ++index) {
    const bool isCollected = Counts()[index] > 0;
    // Vacancies and tiles are matched by position alone: child 4 of each must stand for the pop of
    // index 4.
    Child("Vacancies")->ChildAt(index)->SetShown(!isCollected);
    const auto tile = _popsPanel->ChildAt(index);
    // Hidden first, so that it makes its entrance again.
    tile->Hide();
    // An uncollected tile stays hidden and is not given this world's sprite, so its picture may be
    // left over from another world.
    if (!isCollected) continue;
    const std::string code = PopCode(index, _worldSelected);
    tile->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(bundle, code));
    tile->Child("Dot")->SetShown(AlertsNotificationManager::CheckNotification(badge::kShowcasePops, code));
    tile->Show();
  }
}

void ShowcasePageController::LoadShowcaseMedals() const {
  int medalIndex = 0;
  for (const RarityGroup& group : kRarityGroups) {
    SetMedal(group.startIndex, group.endIndex, medalIndex, group.name);
    medalIndex += kMedalsPerGroup;
  }
}

void ShowcasePageController::SetMedal(int startIndex, int endIndex, int medalIndex,
                                      std::string_view medalRarity) const {
  // One pop of each kind is enough: counts of 1, 5 and 2 complete "Common", while 4, 0 and 9 leave
  // both of its medals on "MedalLocked".
  const bool isComplete =
      std::all_of(Counts().begin() + startIndex, Counts().begin() + endIndex, [](int count) { return count > 0; });
  const Sprite medal = PageSprite(fmt::format("Medal{}", isComplete ? medalRarity : "Locked"));
  for (int side = 0; side < kMedalsPerGroup; ++side) {
    _showcaseMedalsPanel->ChildAt<Image>(medalIndex + side)->SetSprite(medal);
  }
}

void ShowcasePageController::LoadNotification() const {
  // Asks about the whole group, where a tile asks only about its own code.
  _switchWorldButton->Child("Dot")->SetShown(AlertsNotificationManager::CheckNotificationGroup(badge::kShowcasePops));
  _selectSkinButton->Child("Dot")->SetShown(AlertsNotificationManager::CheckNotificationGroup(badge::kShowcaseSkins));
}

void ShowcasePageController::MarkSeen(std::string_view group, std::string_view code) const {
  if (!AlertsNotificationManager::CheckNotification(group, code)) return;
  // Must go before the refreshes: LoadNotification reads the badges again and would otherwise
  // still find this one.
  AlertsNotificationManager::RemoveNotification(group, code);
  _home->LoadNotification();
  QuickMenuController::RefreshBadges();
  LoadNotification();
}

void ShowcasePageController::WatchPop(int popNum) {
  // Opening a pop while the switcher is open also stores the world in preview. This must run
  // before the state changes, since it ends in a toggle that closes the switcher only while the
  // state is still SWITCHWORLD.
  if (_showcaseState == ShowcaseState::SWITCHWORLD) _switchWorldPanel->SelectWorldFromWatchPop();
  // The viewer hides itself without resetting this. Toggle still opens a panel afterwards, as
  // WATCHPOP differs from both states that it is called with.
  _showcaseState = ShowcaseState::WATCHPOP;

  const int index = popNum - 1;
  const auto tile = _popsPanel->ChildAt(index);
  const std::string code = PopCode(index, _worldSelected);
  // Shown before it is filled, because the viewer's WatchPop writes through handles that its Awake
  // sets.
  _watchPopPanel->Show();
  // The picture is borrowed from the tile, so the pop must be a collected one of the world on
  // show.
  _watchPopPanel->WatchPop(index, code, GeneralInfo::GetShowcasePopName(_worldSelected, code),
                           tile->Get<Image>()->GetSprite());
  tile->Child("Dot")->Hide();
  MarkSeen(badge::kShowcasePops, code);
}

void ShowcasePageController::Toggle(ShowcaseState panel) {
  // Asking for the open panel returns to the pops, and asking for the other one replaces it: from
  // SWITCHWORLD, Toggle(SKIN) gives SKIN, and the lines below hide the switcher and show the
  // selector in one pass.
  _showcaseState = _showcaseState == panel ? ShowcaseState::POPSVIEW : panel;
  const bool switchesWorld = _showcaseState == ShowcaseState::SWITCHWORLD;
  const bool selectsSkin = _showcaseState == ShowcaseState::SKIN;
  _popsPanel->Parent()->SetShown(!selectsSkin);
  _switchWorldPanel->SetShown(switchesWorld);
  _selectSkinPanel->SetShown(selectsSkin);
  _showcaseBGPanel->SetSprite(PageSprite(switchesWorld || selectsSkin ? "ShowcaseHighlightedPanel" : "ShowcasePanel"));
  SetButtonActive(*_switchWorldButton, switchesWorld);
  SetButtonActive(*_selectSkinButton, selectsSkin);
}

}  // namespace brisquel

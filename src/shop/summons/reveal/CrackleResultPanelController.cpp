/*
 * Lays out the rewards of a finished summon, choosing the layout by their count and by whether
 * there is a banner. One reward is shown large and named, more go into a grid, and one beyond the
 * grid gets a slot of its own. Awake builds everything from _summon, so SetResult must be called
 * before the panel is first shown. AddCell and SetSpecialRewards share SetReward, which fills the
 * icon, the amount and the mark of a new power.
 */
#include "shop/summons/reveal/CrackleResultPanelController.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "core/widgets/FillingBar.h"
#include "engine/render/Image.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "shop/summons/CrackleOutcome.h"

namespace brisquel {
namespace {

constexpr char kResultBundle[] = "crackle_ui_result";

constexpr int kGridCells = rules::kMultiSummonRewards;
constexpr int kColumns = 5;
constexpr Vec2 kFirstCell{-360, 150};
constexpr Vec2 kCellStep{180, -200};
constexpr Vec2 kLoneCell{0, 60};
constexpr float kLoneCellScale = 2.0f;
constexpr Vec2 kLoneSpecialReward{0, -290};
constexpr Vec2 kPowerIconPosition{0, 10};

struct CellLook {
  const char* background;
  Color particles;
  // Null where a new power is not marked.
  const char* newMarker = nullptr;
};

constexpr CellLook kItemLook{"RewardBGItem", {0, 0.404f, 1}};
// No marker is given for this look or the item's, so SetReward leaves the "New" image of such
// cells alone.
constexpr CellLook kGuaranteedLook{"RewardBGGuaranteed", {0, 1, 0}};
constexpr CellLook kOpLook{"RewardBGOP", {1, 0.95f, 0}, "NewImageOP"};
constexpr CellLook kSpLook{"RewardBGSP", {1, 0, 0.443f}, "NewImageSP"};

// Guaranteed is tested before rarity, so a guaranteed Op power gets the guaranteed look. The looks
// are constants of this namespace, so the returned reference stays valid.
const CellLook& LookOf(const CrackleReward& reward) {
  if (!reward._isPower) return kItemLook;
  if (reward._guaranteed) return kGuaranteedLook;
  return reward.IsOpPower() ? kOpLook : kSpLook;
}

Sprite ResultSprite(std::string_view name) {
  return AssetBundlesManager::GetSprite(kResultBundle, name);
}

void SetReward(const Handle<Node>& cell, const CrackleReward& reward, const char* newMarker) {
  // Powers show the points gained, as plain digits; items show their amount through NumericFormat.
  const std::string amount =
      reward._isPower ? std::to_string(reward.GainedPP()) : GameManagerScript::NumericFormat(reward._itemAmount);
  ShowPicture(cell->Child<Image>("Icon"), reward.Icon());
  cell->Child<Text>("Amount/Label")->SetText(amount);
  if (reward._isPower) cell->Child("Icon")->SetPosition(kPowerIconPosition);
  if (!reward._isNewPower || !newMarker) return;
  cell->Child<Image>("New")->SetSprite(ResultSprite(newMarker));
  cell->Child("New")->Show();
}

}  // namespace

void CrackleResultPanelController::Awake() {
  SetResultBG();
  ShowResult();
  MusicManager::PlayEffect("LootRewardSFX");
  if (HasBanner()) Child<Button>("ClosePanelButton")->OnClick(this, &CrackleResultPanelController::CloseResultPanel);
}

void CrackleResultPanelController::SetResultBG() const {
  // Stays the single background for a summon without a banner, however many rewards it has.
  const char* sprite = "ResultPanelSingle";
  if (HasBanner() && RewardCount() == kGridCells) sprite = "ResultPanelMulti";
  if (HasBanner() && RewardCount() > kGridCells) sprite = "ResultPanelSpecial";
  const auto background = Child<Image>("CrackleResultBG");
  background->SetSprite(ResultSprite(sprite));
  // Follows SetSprite because the native size is that of the sprite now in place.
  background->SetNativeSize();
}

void CrackleResultPanelController::ShowResult() const {
  if (RewardCount() == 1) return ShowLoneReward(_summon.rewards.front());

  // Stops at the grid's size, since the reward after it is placed separately below. An empty
  // summon adds no cells.
  for (int index = 0; index < std::min(RewardCount(), kGridCells); ++index) {
    // Cells run left to right, then down: index 6 is column 1 of row 1, so it lands at (-360 +
    // 180, 150 - 200) = (-180, -50).
    AddCell(_summon.rewards[index], kFirstCell + kCellStep * Vec2(index % kColumns, index / kColumns));
  }
  if (RewardCount() > kGridCells) SetSpecialRewards(_summon.rewards[kGridCells]);
  // The bar appears only for exactly a full grid. The HasBanner test also makes sure that
  // SetSpecialBar has a banner code to read.
  if (RewardCount() == kGridCells && HasBanner()) SetSpecialBar();
}

// A single reward fills the panel and is named: there is no grid of others to read it by.
void CrackleResultPanelController::ShowLoneReward(const CrackleReward& reward) const {
  AddCell(reward, kLoneCell)->SetScale(kLoneCellScale);
  const auto name = Child<Text>("LoneRewardName");
  name->SetText(reward.IconName());
  name->GetNode()->Show();
}

Handle<Node> CrackleResultPanelController::AddCell(const CrackleReward& reward, Vec2 position) const {
  const CellLook& look = LookOf(reward);
  const auto cell =
      AssetBundlesManager::Instantiate(kResultBundle, "CrackleResultReward", Child("ResultCells"), position);
  cell->Child<Image>("Background")->SetSprite(ResultSprite(look.background));
  cell->Child<ParticleEmitter>("Particles")->SetStartColor(look.particles);
  SetReward(cell, reward, look.newMarker);
  return cell;
}

void CrackleResultPanelController::SetSpecialRewards(const CrackleReward& reward) const {
  const auto slot = Child("GuaranteedReward");
  slot->Show();
  // This slot takes the Op marker whatever the reward's look, so a new guaranteed power is marked
  // here though it would not be in a grid cell.
  SetReward(slot, reward, kOpLook.newMarker);
  Child("CrystalBonus")->SetShown(_summon.crystalBonus);
  // With no crystal bonus to share the row, the slot moves to the horizontal centre.
  if (!_summon.crystalBonus) slot->SetPosition(kLoneSpecialReward);
}

void CrackleResultPanelController::SetSpecialBar() const {
  const int bar = LoadBannerState(*_summon.bannerCode).bar;
  const auto panel = Child("SpecialBarPanel");
  panel->Show();
  panel->Child<Text>("Percent")->SetText(std::to_string(bar) + "%");
  // The saved bar already includes this summon's gain, so the start is found by subtracting it: a
  // saved 60 with a gain of 10 fills from 50 to 60.
  panel->Child<FillingBar>("Bar")->InitBar(bar - rules::BonusBarGain(_summon.itemUsed), bar, rules::kFullBonusBar);
}

void CrackleResultPanelController::CloseResultPanel() const {
  MusicManager::StopMusic();
  GameManagerScript::LoadScene("CrackleMenu");
}

}  // namespace brisquel

/*
 * Runs the opening of one lunchbox from the moment the popup is made until it is closed. Setting
 * up draws the box and its lucky drops and remembers their codes; a tap then starts a routine that
 * shakes the box, flashes, swaps in the open picture and turns the reward cards one by one. The
 * remembered codes decide which cards are marked lucky, so the drops must be set before the cards
 * are laid. Closing is offered once the last card has turned.
 */
#include "home/lunchbox/LunchboxOpeningController.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/rewards/RewardArt.h"
#include "core/rewards/RewardRow.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/lunchbox/InventoryLunchboxButton.h"

namespace brisquel {
namespace {

constexpr char kBundle[] = "lunchbox_ui_opening";
// Sets the row of a card by whole division: cards 0 to 3 go to row 0, card 4 starts row 1.
constexpr size_t kCardsPerRow = 4;
constexpr float kShakeSeconds = 0.667f;
constexpr float kFlashSeconds = 0.234f;

// A setting that is missing or wrong must not keep the player from rewards that are paid already.
std::vector<std::string> KnownLuckyDrops(const std::string& lunchboxCode) {
  // Asked before the drops are read, so a lunchbox without the setting gives an empty list, which
  // hides the lucky drops heading.
  if (!GeneralInfo::Table("settings").Has("LunchboxLuckyDrop" + lunchboxCode)) return {};
  std::vector<std::string> drops = GeneralInfo::GetLunchboxDrops(lunchboxCode);
  // Codes that the currency table lacks are taken out here, because the caller looks up a rarity
  // and an icon for each one left.
  std::erase_if(drops, [](const std::string& code) { return !GeneralInfo::Table("currency").Has(code); });
  return drops;
}

}  // namespace

void LunchboxOpeningController::Open(const Handle<InventoryLunchboxButton>& slotTile, std::string lunchboxCode,
                                     std::vector<rules::Reward> rewards) {
  const auto opening = OpenPopup<LunchboxOpeningController>(kBundle, "LunchboxOpening");
  opening->_inventoryLunchbox = slotTile;
  opening->_lunchboxCode = std::move(lunchboxCode);
  opening->_rewards = std::move(rewards);
  // Comes after the three fields are filled, since it reads the lunchbox code for the picture, the
  // title and the drops.
  opening->InitOpening();
}

void LunchboxOpeningController::InitOpening() {
  _lunchbox = Child<Animator>("Lunchbox");
  _lunchboxShadow = Child<Animator>("Shadow");
  Child<Button>("Start")->OnClick(this, &LunchboxOpeningController::StartLunchboxOpening);
  Child<Button>("Close")->OnClick(this, &LunchboxOpeningController::CloseOpening);
  ShowPictureOrNone(_lunchbox->Get<Image>(), [this] { return CurrencyIcon(_lunchboxCode); });
  Child<Text>("Title/Label")->SetText(GeneralInfo::GetCurrencyName(_lunchboxCode));
  SetLunchboxDrops();
}

void LunchboxOpeningController::SetLunchboxDrops() {
  for (const std::string& code : KnownLuckyDrops(_lunchboxCode)) {
    const auto drop = AssetBundlesManager::Instantiate(kBundle, "LunchboxRewardDrop", Child("Drops"));
    const std::string frame = fmt::format("DropPanel{}", GeneralInfo::GetCurrencyRarity(code));
    drop->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kBundle, frame));
    ShowPictureOrNone(drop->Child<Image>("Icon"), [&code] { return CurrencyIcon(code); });
    _rareDrops.insert(code);
  }
  // A set that is still empty here means that no drop was laid, so the heading would stand over
  // nothing.
  Child("LuckyDrops")->SetShown(!_rareDrops.empty());
}

Routine LunchboxOpeningController::OpenLunchbox() {
  Child("Prompt")->Hide();
  Animate("LunchboxOpeningAnim", "LunchboxShadowOpeningAnim");
  co_await Seconds(kShakeSeconds);
  Child("Flash")->Show();
  ShowPictureOrNone(_lunchbox->Get<Image>(), [this] { return CurrencyIcon(_lunchboxCode + "Open"); });
  co_await Seconds(kFlashSeconds);
  Child("Rewards")->Show();
  // Waits for the whole deal, which keeps the close button hidden until then.
  co_await SpawnRewards();
  Child("Close")->Show();
}

Routine LunchboxOpeningController::SpawnRewards() {
  // The cards are all laid face down before the first one turns, so the player sees at once how
  // many there are.
  const std::vector<Handle<Node>> cards = LayCards();
  for (const Handle<Node>& card : cards) {
    Animate("LunchboxBumpAnim", "LunchboxShadowBumpAnim");
    co_await RewardRow::TurnCard(card);
  }
}

// Face down, and as many as the rows hold.
std::vector<Handle<Node>> LunchboxOpeningController::LayCards() const {
  const std::vector<Handle<Node>> rows = Child("Rewards")->Children();
  std::vector<Handle<Node>> cards;
  for (const auto& [code, amount] : _rewards) {
    const size_t row = cards.size() / kCardsPerRow;
    // Rewards beyond the last row get no card. With two rows, the ninth reward finds 8 cards laid,
    // 8 / 4 is row 2, and the loop ends.
    if (row == rows.size()) break;
    const auto card = AssetBundlesManager::Instantiate(kBundle, "LunchboxReward", rows[row]);
    // The bonus goes into the card alone; the stored rewards keep the amounts they came with.
    RewardRow::FillCard(*card, kBundle, {code, GameManagerScript::GetIncrementedValue(code, amount)});
    card->Child("Lucky")->SetShown(_rareDrops.contains(code));
    cards.push_back(card);
  }
  return cards;
}

void LunchboxOpeningController::Animate(const char* lunchboxState, const char* shadowState) const {
  _lunchbox->Play(lunchboxState);
  _lunchboxShadow->Play(shadowState);
}

void LunchboxOpeningController::CloseOpening() const {
  // Has to run before the node is destroyed, and is skipped when the popup was opened without a
  // tile.
  if (_inventoryLunchbox) _inventoryLunchbox->EndOpeningAndDestroyLunchbox();
  DestroyNode();
}

}  // namespace brisquel

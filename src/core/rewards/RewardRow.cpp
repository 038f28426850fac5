/*
 * Deals rewards as cards into the component's own node. Configure reads which bundle and template
 * to use, and Reveal has LayCards make and fill the whole row before TurnCard uncovers the cards
 * in order. The static methods need no row and work on a card that other code has made.
 */
#include "core/rewards/RewardRow.h"

#include <fmt/format.h>

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "data/GeneralInfo.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

constexpr float kBurstSeconds = 0.15f;
constexpr float kChimeSeconds = 0.1f;
constexpr float kChimeVolume = 0.7f;
constexpr float kLargestCardScale = 1.25f;
constexpr float kLootEffectRotation = 90;

void RewardRow::Configure(const Props& props) {
  _bundle = props.String("bundle");
  _card = props.String("card");
}

// Only the icon may be missing without harm to the rest. An Error from the frame's lookup leaves
// the function before the icon and amount are set, which is why LayCards guards the call.
void RewardRow::FillCard(const Node& card, std::string_view bundle, const rules::Reward& reward) {
  const std::string frame = fmt::format("RewardPanel{}", GeneralInfo::GetCurrencyRarity(reward.code));
  card.Child<Image>("Frame")->SetSprite(AssetBundlesManager::GetSprite(bundle, frame));
  ShowPicture(card.Child<Image>("Icon"), PictureOrNone([&] { return CurrencyIcon(reward.code); }));
  card.Child<Text>("Amount")->SetText(GameManagerScript::NumericFormat(reward.amount));
}

void RewardRow::PlayLootEffect(const Node& card) {
  AssetBundlesManager::Instantiate("generic_fx_loot", "LootEffect", card.Child("Effects"))
      ->SetRotation(kLootEffectRotation);
}

// The handle is taken by value so that the routine keeps it across its waits. A card takes 0.15 +
// 0.1 = 0.25 seconds, so four cards take about one second.
Routine RewardRow::TurnCard(Handle<Node> card) {
  PlayLootEffect(*card);
  co_await Seconds(kBurstSeconds);
  MusicManager::PlayEffect("LootRewardSFX", kChimeVolume);
  co_await Seconds(kChimeSeconds);
  card->Child("Face")->Show();
}

Routine RewardRow::Reveal(std::vector<rules::Reward> rewards) {
  LayCards(rewards);
  // Each child of the node is turned as a card, so the row's node must hold nothing else.
  const std::vector<Handle<Node>> cards = GetNode()->Children();
  for (const Handle<Node>& card : cards) co_await TurnCard(card);
}

// All are laid face down first, so that those already out do not shift; the row is scaled to fill its box.
void RewardRow::LayCards(const std::vector<rules::Reward>& rewards) {
  float width = 0;
  for (const rules::Reward& reward : rewards) {
    const Handle<Node> card = AssetBundlesManager::Instantiate(_bundle, _card, GetNode());
    // Added before the filling, so that a card whose filling fails still counts in the row's
    // width.
    width += card->Size().x;
    // An unknown code must not end the reveal: the popup could never be closed.
    Guarded([&] { FillCard(*card, _bundle, reward); });
  }
  // A row 600 wide with four cards of 200 is scaled by 600 / 800 = 0.75; with one card the ratio
  // of 3 is capped at 1.25. An empty list leaves the width at 0 and skips the division.
  if (width > 0) GetNode()->SetScale(std::min(GetNode()->Size().x / width, kLargestCardScale));
}

}  // namespace brisquel

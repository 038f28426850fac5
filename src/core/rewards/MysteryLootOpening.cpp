/*
 * Open makes the popup and hands it to InitOpening, which raises the amounts, hooks up the close
 * button and starts the Reveal routine. Reveal runs on timed waits: the closed box gives way to
 * its open sprite and lid, then a RewardRow deals the cards. The button is made interactable and
 * the prompt shown once the last card is turned.
 */
#include "core/rewards/MysteryLootOpening.h"

#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/rewards/RewardArt.h"
#include "core/rewards/RewardRow.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace brisquel {

constexpr char kBox[] = "Box";

constexpr float kRattleSeconds = 1.417f;
constexpr float kBurstSeconds = 0.353f;
constexpr float kBurstVolume = 0.7f;

Handle<MysteryLootOpening> MysteryLootOpening::Open(std::vector<rules::Reward> rewards, std::string_view boxCode) {
  const auto popup = OpenPopup<MysteryLootOpening>("mysteryloot_ui_opening", "MysteryLootOpening");
  popup->InitOpening(std::move(rewards), boxCode);
  return popup;
}

void MysteryLootOpening::InitOpening(std::vector<rules::Reward> rewards, std::string_view boxCode) {
  // The rewards came by value, so raising them in place changes only the popup's own list.
  for (auto& [code, amount] : rewards) amount = GameManagerScript::GetIncrementedValue(code, amount);
  Get<Button>()->OnClick(this, &MysteryLootOpening::CloseOpening);
  // Reveal gets its own list and string because it outlives this call; a string_view could dangle
  // after the first wait.
  StartRoutine(Reveal(std::move(rewards), std::string(boxCode)));
  Child<Image>(kBox)->SetSprite(CurrencyIcon(boxCode));
}

Routine MysteryLootOpening::Reveal(std::vector<rules::Reward> rewards, std::string boxCode) {
  co_await Seconds(kRattleSeconds);
  MusicManager::PlayEffect("GiftOpening1SFX", kBurstVolume);
  // Missing art must not end the routine here, since the lines that let the player close the popup
  // come last. A box code "Gift" asks for "GiftOpen" and "GiftLid".
  Guarded([&] {
    Child<Image>(kBox)->SetSprite(CurrencyIcon(boxCode + "Open"));
    Child<Image>("Lid")->SetSprite(CurrencyIcon(boxCode + "Lid"));
  });
  co_await Seconds(kBurstSeconds);
  Child("RewardsArea")->Show();
  co_await Child<RewardRow>("Rewards")->Reveal(rewards);
  Get<Button>()->SetInteractable(true);
  Child("Prompt")->Show();
}

}  // namespace brisquel

#include "map/levels/WorldLevelsSkiptTicketsPanelController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/player/PlayerLevelController.h"
#include "core/rewards/RewardArt.h"
#include "data/save/Wallet.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "map/MapScreen.h"
#include "map/levels/WorldLevelsController.h"
#include "rules/AdventureMap.h"

namespace brisquel {
namespace {

using namespace rules::currency;
using Self = WorldLevelsSkiptTicketsPanelController;

constexpr char kSkipPath[] = "/api/adventure/getSkippedLevelRewards.php?pValue=";
constexpr float kPauseBeforeCount = 0.22f;

std::string GetActRomanNumber(int acts) {
  return std::string(acts, 'I');
}

}  // namespace

void WorldLevelsSkiptTicketsPanelController::Load() {
  _worldLevelsController = Scenes::Child<WorldLevelsController>("WorldLevelsController");
  _energyController = Scenes::Child<EnergyController>("EnergyMeter");
  _skipTicketMenuButton = Scenes::Child<Button>("SkipTicketsButton");
  _skipTicketsPanel = Child("SkipTicketsPanel");
  _closeSkipTicketsPanelButton = Child<Button>("CloseSkipTicketsPanelButton");
  _clearPanel = Child("ClearPanel");
  _resultPanel = Child("ResultPanel");
  _chapterText = Child<Text>("ChapterText");
  _skipTicketMenuText = _skipTicketMenuButton->Child<Text>("Owned/Count");
  _levelsClearedAmountText = Child<Text>("LevelsClearedAmount");
  _skipTicketsRequiredText = Child<Text>("TicketsRow/Required");
  _energyRequiredText = Child<Text>("EnergyRow/Required");
  _skipTicketsOwnedText = Child<Text>("TicketsRow/Owned");
  _energyOwnedText = Child<Text>("EnergyRow/Owned");
  _clearedImage = Child<Animator>("SkipCleared");
  _skipTicketsUsedText = Child<Text>("TicketsUsed/Label");
  _energyUsedText = Child<Text>("EnergyUsed/Label");
  _golivesRewardText = Child<Text>("GolivesReward/Amount");
  _essencesRewardText = Child<Text>("EssencesReward/Amount");

  _skipTicketCode = rules::SkipTicket(SelectedDifficulty());
  const Sprite ticket = CurrencyIcon(_skipTicketCode);
  _skipTicketMenuButton->Child<Image>("Icon")->SetSprite(ticket);
  for (const char* icon : {"BigTicket", "TicketsRow/Icon", "TicketsUsed/Icon"}) Child<Image>(icon)->SetSprite(ticket);
  ShowDifficulty(Child("SkipDifficulty"), SelectedDifficulty());
  ShowTicketsOwned();

  _skipTicketMenuButton->OnClick(this, &Self::ShowSkipTicketsPanel);
  _closeSkipTicketsPanelButton->OnClick(this, &Self::CloseSkipTicketsPanel);
  Child<Button>("MoreClearsButton")->OnClick(this, &Self::AddOrSubTickets, 1);
  Child<Button>("FewerClearsButton")->OnClick(this, &Self::AddOrSubTickets, -1);
  Child<Button>("FastClearButton")->OnClick(this, &Self::FastClear);
}

int WorldLevelsSkiptTicketsPanelController::PlayerSkipTickets() const {
  return save::Balance(_skipTicketCode);
}

void WorldLevelsSkiptTicketsPanelController::ShowTicketsOwned() const {
  _skipTicketMenuText->SetText(std::to_string(PlayerSkipTickets()));
}

void WorldLevelsSkiptTicketsPanelController::ShowSkipTicketsPanel() {
  if (PlayerSkipTickets() <= 0) return AlertPopupManager::ShowActiveTextAlert("Not enough Tickets", GetNode());
  if (_energyController->GetEnergy() <= 0) return _energyController->ShowEnergyTankPanel();

  const GameManagerScript& game = GameManagerScript::Instance();
  _level = _worldLevelsController->GetCurrentLevel();
  const int chapter = (game._world - 1) * rules::kLevelsPerWorld + rules::LevelInWorld(game._act, _level);
  _chapterText->SetText(fmt::format("ACT {}  Chapter {}", GetActRomanNumber(game._act), chapter));
  SetLevelsClearedAmount(1);
  _clearPanel->Show();
  _resultPanel->Hide();
  _skipTicketsPanel->Show();
}

void WorldLevelsSkiptTicketsPanelController::CloseSkipTicketsPanel() const {
  AlertPopupManager::DestroyActiveTextPopup();
  ShowTicketsOwned();
  _skipTicketsPanel->Hide();
}

void WorldLevelsSkiptTicketsPanelController::AddOrSubTickets(int amount) {
  const int clears = std::clamp(_levelsClearedAmount + amount, 1, rules::kMostSkips);
  if (CheckAffordable(clears)) SetLevelsClearedAmount(clears);
}

void WorldLevelsSkiptTicketsPanelController::SetLevelsClearedAmount(int amount) {
  _levelsClearedAmount = amount;
  for (const auto& text : {_levelsClearedAmountText, _skipTicketsRequiredText, _energyRequiredText}) {
    text->SetText(std::to_string(amount));
  }
  _skipTicketsOwnedText->SetText(std::to_string(PlayerSkipTickets()));
  _energyOwnedText->SetText(std::to_string(_energyController->GetEnergy()));
}

bool WorldLevelsSkiptTicketsPanelController::CheckAffordable(int clears) const {
  const bool hasTickets = PlayerSkipTickets() >= clears;
  if (hasTickets && _energyController->GetEnergy() >= clears) return true;
  AlertPopupManager::ShowActiveTextAlert(hasTickets ? "Not Enough Energy" : "Not Enough Skip Tickets",
                                         _skipTicketsPanel);
  return false;
}

void WorldLevelsSkiptTicketsPanelController::FastClear() {
  if (!CheckAffordable(_levelsClearedAmount)) return;
  const GameManagerScript& game = GameManagerScript::Instance();
  NetworkManager::ServerRequest(kSkipPath, {game._world, _level, ToString(game._difficulty), _levelsClearedAmount},
                                Bind(this, &Self::FastClearCallback));
}

void WorldLevelsSkiptTicketsPanelController::FastClearCallback(const Reply& reply) {
  const int clears = _levelsClearedAmount;
  const int skipTickets = PlayerSkipTickets();
  const int golives = GameManagerScript::GetIncrementedValue(kGolives, reply.IntAt(1));
  const int essences = GameManagerScript::GetIncrementedValue(kEssences, reply.IntAt(2));
  if (rules::IsHardest(SelectedDifficulty())) {
    PlayerLevelController::AddPlayerXp(GameManagerScript::GetIncrementedValue(kXp, reply.IntAt(3)), false);
  }
  GameManagerScript::UpdateCurrency(kGolives, golives);
  GameManagerScript::UpdateCurrency(kEssences, essences);
  GameManagerScript::UpdateCurrency(_skipTicketCode, -clears);
  EnergyController::StoreEnergy(-clears);

  _skipTicketsUsedText->SetText(fmt::format("Skip Tickets Used  {}/{}", clears, skipTickets));
  _energyUsedText->SetText(fmt::format("Energy Used  {}/{}", clears, _energyController->GetEnergy()));
  _energyController->ShowAddedEnergy(-clears);

  AlertPopupManager::DestroyActiveTextPopup();
  _clearPanel->Hide();
  _resultPanel->Show();
  Child<PlayerLevelController>("LevelPanel")->LoadPlayerXpPanel();
  StartRoutine(StartRewardsAnimation(golives, essences));
}

Routine WorldLevelsSkiptTicketsPanelController::StartRewardsAnimation(int golivesGained, int essencesGained) {
  _closeSkipTicketsPanelButton->SetInteractable(false);
  ShowRewards(0, 0);
  _clearedImage->Play("ClearedLevelAnim");
  co_await Seconds(kStampLanding);
  PlayStampSound();
  co_await Seconds(kPauseBeforeCount);

  MusicManager::PlayEffect("CurrencyCountSFX");
  for (float share = 0; share < 1; share += Time::Delta()) {
    ShowRewards(static_cast<int>(share * golivesGained), static_cast<int>(share * essencesGained));
    co_await NextFrame();
  }
  ShowRewards(golivesGained, essencesGained);
  _closeSkipTicketsPanelButton->SetInteractable(true);
}

void WorldLevelsSkiptTicketsPanelController::ShowRewards(int golives, int essences) const {
  _golivesRewardText->SetText(GameManagerScript::NumericFormat(golives));
  _essencesRewardText->SetText(GameManagerScript::NumericFormat(essences));
}

}  // namespace brisquel

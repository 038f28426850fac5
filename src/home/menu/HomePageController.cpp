#include "home/menu/HomePageController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "data/save/Wallet.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "home/KeptPanel.h"
#include "home/daily/HomeEmbersAdStepUpController.h"
#include "home/daily/LoginBonusHost.h"
#include "rules/Counters.h"

namespace brisquel {
namespace {

constexpr char kDailyBanner[] = "BANCW_01";

}  // namespace

void HomePageController::Awake() {
  MusicManager::PlayMusic("MainMenuST");
  LoadNotification();
  const auto ladderButton = Child<Button>(HomeEmbersAdStepUpController::kOpenButton);
  ladderButton->SetShown(HomeEmbersAdStepUpController::AdsLeft() != 0);
  ladderButton->OnClick(this, &HomePageController::ShowEmbersLadder);
}

void HomePageController::Start() {
  SkipEntrance();
  const GameState before = std::exchange(GameManagerScript::Instance()._gameState, GameState::HomeMenu);
  if (before == GameState::DailyLoginCheck) Scenes::Child<LoginBonusHost>("PlayerStatusBar")->LoadDailyLoginBonus();
}

void HomePageController::LoadNotification() const {
  const auto isOn = AlertsNotificationManager::CheckNotificationGroup;
  Child("CrackleButton/Dot")->SetShown(GameSaveManager::LoadFlag(keys::kCrackleDaily(kDailyBanner), true));
  Child("ShopButton/Dot")->SetShown(save::DailyUsesLeft(rules::daily::kShopGift) == 1);
  if (isOn(badge::kPowers)) Scenes::Child("MyTeamButton/Dot")->Show();
  Scenes::Child("ShowcaseNavigationButton/Dot")->SetShown(isOn(badge::kShowcasePops) || isOn(badge::kShowcaseSkins));
}

// The page and its buttons play their entrance whenever they are shown again, but the scene opens with them at rest.
void HomePageController::SkipEntrance() const {
  constexpr float kEnd = 1;
  GetNode()->Parent()->Get<Animator>()->Restart(kEnd);
  for (const Handle<Node>& frame : Child("HomeButtons")->Children()) frame->Get<Animator>()->Restart(kEnd);
}

void HomePageController::ShowEmbersLadder() {
  ShowKeptPanel(_embersAdStepUpPanel, HomeEmbersAdStepUpController::kBundle, "EmbersAdStepUpPanel", MainCanvas());
}

}  // namespace brisquel

/*
 * Sets up the home page: its music, its dots, the Embers ladder's button and the daily login
 * bonus. Waking finds the parts and draws the dots, and starting puts the animations at rest and
 * settles the game state. The dots can be redrawn later through the same method, which reads the
 * save and the notifications afresh each time.
 */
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
  FindParts();
  MusicManager::PlayMusic("MainMenuST");
  // Needs the parts found above, as it sets their dots directly.
  LoadNotification();
  // Hidden at exactly 0; any other count shows the button.
  _showEmbersStepUpButton->SetShown(HomeEmbersAdStepUpController::AdsLeft() != 0);
  _showEmbersStepUpButton->OnClick(this, &HomePageController::ShowEmbersLadder);
}

void HomePageController::FindParts() {
  _showEmbersStepUpButton = Child<Button>(HomeEmbersAdStepUpController::kOpenButton);
  _homeButtonsFrames = Child("HomeButtons");
  _cracklePopup = Child("CrackleButton/Dot");
  _shopPopup = Child("ShopButton/Dot");
  // This dot and the team panel lie outside the page, so they are looked up in the scene rather
  // than among the children.
  _showcaseAlert = Scenes::Child("ShowcaseNavigationButton/Dot");
  _teamPowersPanel = Scenes::Child("MainMenuTeamPanel");
}

void HomePageController::Start() {
  SkipEntrance();
  // Sets the new state and hands back the old one in a single step. The bonus is loaded only if
  // the scene was entered for the login check, and since the state is now HomeMenu, the check is
  // used up.
  const GameState before = std::exchange(GameManagerScript::Instance()._gameState, GameState::HomeMenu);
  if (before == GameState::DailyLoginCheck) Scenes::Child<LoginBonusHost>("PlayerStatusBar")->LoadDailyLoginBonus();
}

void HomePageController::LoadNotification() const {
  const auto isOn = AlertsNotificationManager::CheckNotificationGroup;
  // The default is true, so the dot is lit while nothing has been saved for this banner.
  _cracklePopup->SetShown(GameSaveManager::LoadFlag(keys::kCrackleDaily(kDailyBanner), true));
  _shopPopup->SetShown(save::DailyUsesLeft(rules::daily::kShopGift) == 1);
  if (isOn(badge::kPowers)) _teamPowersPanel->Child("MyTeamButton/Dot")->Show();
  // One dot stands for two kinds of news, and either is enough to light it.
  _showcaseAlert->SetShown(isOn(badge::kShowcasePops) || isOn(badge::kShowcaseSkins));
}

// The page and its buttons play their entrance whenever they are shown again, but the scene opens with them at rest.
void HomePageController::SkipEntrance() const {
  constexpr float kEnd = 1;
  // Position 1 is the end of the animation, so the entrance counts as played. The parent's
  // animator moves the whole page, and each frame below has one of its own.
  GetNode()->Parent()->Get<Animator>()->Restart(kEnd);
  for (const Handle<Node>& frame : _homeButtonsFrames->Children()) frame->Get<Animator>()->Restart(kEnd);
}

void HomePageController::ShowEmbersLadder() {
  ShowKeptPanel(_embersAdStepUpPanel, HomeEmbersAdStepUpController::kBundle, "EmbersAdStepUpPanel", MainCanvas());
}

}  // namespace brisquel

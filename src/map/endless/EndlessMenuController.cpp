/*
 * Runs the menu before an endless run: it builds the panel, shows tickets and personal bests, and
 * lets the player turn through the backgrounds. The selected index drives both the picture and
 * whether Play can be tapped. Play asks the server first; the reply takes the ticket, saves the
 * choice of background and world, and loads the run scene. The leaderboard panel is loaded on the
 * first request and kept for later ones.
 */
#include "map/endless/EndlessMenuController.h"

#include <algorithm>

#include "core/alerts/AlertPopupManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Adventure.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Scenes.h"
#include "levels/endless/EndlessRun.h"
#include "map/endless/EndlessCustomizePanel.h"
#include "rules/Currencies.h"

namespace brisquel {
namespace {

using rules::currency::kEndlessTicket;

constexpr char kMenuBundle[] = "endless_ui_menu";
constexpr char kStartPath[] = "/api/endless/startEndlessPlay.php?pValue=";
constexpr Color kLockedTint{0.4f, 0.4f, 0.4f, 1};

// One entry of the carousel. An entry without a world is never locked and takes its name from its
// code; one with a world opens with that world and shares its name.
struct Background {
  bool IsLocked() const { return world != endless::kNoWorld && !save::IsWorldOpen(world); }
  std::string Name() const {
    const std::string key = world == endless::kNoWorld ? fmt::format("endless.bg.name.{}", code)
                                                       : fmt::format("adventure.world.name.{}", world);
    return GameSaveManager::LoadLocalizedString(key, "Bg Name");
  }

  // Also the name of its picture.
  std::string_view code;
  int world = endless::kNoWorld;
};

// The order is the order of the carousel. The first two entries have no world, so a player with no
// open world still has backgrounds to play on.
constexpr Background kAvailableBGs[] = {{"LM0BG"}, {"W0BG"}, {"W1BG", 1}, {"W2BG", 2}, {"W3BG", 3}};
constexpr int kTotalBgsCount = std::ssize(kAvailableBGs);

}  // namespace

void EndlessMenuController::Awake() {
  MusicManager::PlayMusic("MainMenuST");
  // The panel comes first, since LoadEndlessUI writes into the nodes and handles that SetPanel
  // finds.
  SetPanel();
  LoadEndlessUI();
}

void EndlessMenuController::SetPanel() {
  Scenes::Child<Image>("Background")->SetSprite(AssetBundlesManager::GetSprite(kMenuBundle, "BG"));
  _panel = AssetBundlesManager::Instantiate(kMenuBundle, "EndlessManagementPanel", Scenes::Child("UIPanel"));
  _selectedBG = _panel->Child<Image>("SelectedBG");
  _bgNameText = _panel->Child<Text>("BgNameText");
  _lock = _panel->Child("Lock");
  _playButton = _panel->Child<Button>("PlayButton");

  _playButton->OnClick(this, &EndlessMenuController::Play);
  _panel->Child<Button>("PrevBgButton")->OnClick(this, &EndlessMenuController::SelectPrevBG);
  _panel->Child<Button>("NextBgButton")->OnClick(this, &EndlessMenuController::SelectNextBG);
  _panel->Child<Button>("LeaderboardButton")->OnClick(this, &EndlessMenuController::ShowLeaderboards);
  _panel->Child("Customize")->Add<EndlessCustomizePanel>();
}

void EndlessMenuController::LoadEndlessUI() {
  const auto number = GameManagerScript::NumericFormat;
  // Play checks this stored amount, so it must be read before the button is used.
  _playerTicketsValue = GameManagerScript::GetCurrency(kEndlessTicket);
  _panel->Child<Text>("TicketValue")->SetText(number(_playerTicketsValue));

  const endless::Stats bests = endless::LoadBests();
  _panel->Child<Text>("PersonalRecordText")->SetText("personal record: " + number(bests.score));
  _panel->Child<Text>("MaxPopsCountText")->SetText(number(bests.popsCount));
  _panel->Child<Text>("BestStreakText")->SetText(number(bests.streak));
  _panel->Child<Text>("BestTimeText")->SetText(endless::FormatTime(bests.seconds));

  const std::string code = GameSaveManager::LoadValueFromFile(endless::kBackgroundKey, endless::kDefaultBackground);
  const auto last = std::ranges::find(kAvailableBGs, code, &Background::code);
  // A saved code that is no longer in the table leaves the index at 0, the first background.
  if (last != std::end(kAvailableBGs)) _selectedBgIndex = static_cast<int>(last - kAvailableBGs);
  SetSelectedWorld();
}

// Redraws everything that depends on the index, so each change of the index must be followed by
// this call. A locked background can still be looked at, but is dimmed and cannot be played.
void EndlessMenuController::SetSelectedWorld() {
  const Background& background = kAvailableBGs[_selectedBgIndex];
  const bool locked = background.IsLocked();
  _bgNameText->SetText(background.Name());
  _selectedBG->SetSprite(AssetBundlesManager::GetSprite(kMenuBundle, background.code));
  _selectedBG->SetColor(locked ? kLockedTint : kWhite);
  _lock->SetShown(locked);
  _playButton->SetInteractable(!locked);
}

void EndlessMenuController::TurnCarousel(int steps) {
  // The count is added because % keeps the sign of a negative number in C++. With five
  // backgrounds, one step back from 0 gives (0 - 1 + 5) % 5 = 4, and one step on from 4 gives 10 %
  // 5 = 0.
  _selectedBgIndex = (_selectedBgIndex + steps + kTotalBgsCount) % kTotalBgsCount;
  SetSelectedWorld();
  _selectedBG->Get<Animator>()->Play(steps > 0 ? "FromRight" : "FromLeft");
}

void EndlessMenuController::Play() {
  // Without a ticket the player gets an alert and no request is sent.
  if (_playerTicketsValue <= 0) {
    return AlertPopupManager::ShowActiveTextAlert("Not enough " + GeneralInfo::GetCurrencyName(kEndlessTicket));
  }
  NetworkManager::ServerRequest(kStartPath, {kEndlessTicket}, Bind(this, &EndlessMenuController::PlayCallback));
}

// Runs on the server's reply, so a ticket is not taken from the local count before then.
void EndlessMenuController::PlayCallback() const {
  const Background& background = kAvailableBGs[_selectedBgIndex];
  GameManagerScript::UpdateCurrency(kEndlessTicket, -1);
  GameSaveManager::SaveKeyToFile(endless::kBackgroundKey, background.code);
  // For a background without a world this stores endless::kNoWorld, which replaces the world of an
  // earlier run.
  GameSaveManager::SaveKeyToFile(endless::kWorldKey, background.world);
  GameSaveManager::SaveDate(endless::kStartDateKey, Clock::Now());
  // The values saved above are synced before the scene changes.
  GameSaveManager::SyncFile();
  GameManagerScript::LoadScene(endless::kRunScene);
}

void EndlessMenuController::ShowLeaderboards() {
  if (_endlessLeaderboards) return _endlessLeaderboards->Show();
  // The exchange returns the old flag, so only the first tap starts the routine. Taps during the
  // load do nothing, and once the panel exists the line above handles them.
  if (!std::exchange(_isLoadingLeaderboard, true)) StartRoutine(LoadLeaderboard());
}

Routine EndlessMenuController::LoadLeaderboard() {
  // The bundle has to be loaded before the popup can be created from it.
  co_await AssetBundlesManager::LoadAssetBundleAsync(EndlessLeaderboardsController::kBundle);
  _endlessLeaderboards =
      OpenPopup<EndlessLeaderboardsController>(EndlessLeaderboardsController::kBundle, "LeaderboardsPanel");
  _endlessLeaderboards->SetupLeaderboards();
}

}  // namespace brisquel

/*
 * Plays the title, then takes a tap on the start button through a chain of callbacks to the menus
 * or the tutorial. The chain loads the version list, reports a change of date if one is due, looks
 * for a newer game and then for changed data, and imports the player's tables. Failures of the
 * list, the date request or the player's import end in OfferRetry, and the next tap runs the chain
 * from its beginning. If an update is found, UpdatesAvailablePanelController takes over and may
 * come back through StartLoadingMenu.
 */
#include "core/title/IntroController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/navigation/SceneChange.h"
#include "core/save/GameSaveManager.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/TutorialEntry.h"
#include "core/title/TitleAnimation.h"
#include "core/title/UpdatesAvailablePanelController.h"
#include "data/DataUpdaterManager.h"
#include "data/save/SaveKeys.h"
#include "engine/base/Math.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

namespace brisquel {
namespace {

constexpr char kDateChangePath[] = "/api/status/setPlayerDateChange.php?pValue=";
constexpr std::string_view kCheckFailedText = "Updates check failed, please retry";
constexpr float kPercent = 100;
// So that a fill of 0.5 that comes out a hair short still reads 50%.
constexpr float kPercentSlack = 0.001f;

// Without a stored date nothing is due.
bool IsDateChangeDue() {
  const std::optional<Date> next = GameSaveManager::LoadDate(keys::kNextDateChange);
  return next && Clock::Now() > *next;
}

}  // namespace

void IntroController::Awake() {
  _introPanel = Scenes::Child("IntroPanel");
  _loadGameButton = Scenes::Child<Button>("StartButton");
  _loadingBar = Scenes::Child("LoadingBar");
}

void IntroController::StartIntro() {
  // Bound before the animation starts, so the button already has its handler when PlayIntroAnim
  // shows it.
  _loadGameButton->OnClick(this, &IntroController::CheckGameStart);
  StartRoutine(PlayIntroAnim());
}

Routine IntroController::PlayIntroAnim() {
  co_await PlayTitleAnimation(_introPanel);
  _loadGameButton->Show();
}

void IntroController::CheckGameStart() {
  // Keeps a second tap from starting a second chain beside the first. OfferRetry lifts this again.
  _loadGameButton->SetInteractable(false);
  DataUpdaterManager::Instance().Load(Bind(this, &IntroController::LoadCompleteCallback));
}

void IntroController::LoadCompleteCallback(bool loadCompleted) {
  if (!loadCompleted) return OfferRetry(kCheckFailedText);
  if (!IsDateChangeDue()) return CheckVersionCodeAvailability();
  NetworkManager::ServerRequest(kDateChangePath, {}, Bind(this, &IntroController::DateChangeCallback),
                                Bind(this, &IntroController::OfferRetry, kCheckFailedText));
}

void IntroController::DateChangeCallback() {
  // Stored only once the server has answered: after a failed request the old date is still due,
  // and the next tap asks again.
  GameSaveManager::SaveDate(keys::kNextDateChange, GameManagerScript::GetNextDateChange());
  // Saved to file, so the need for an import outlives a failed attempt or a closed game.
  // UpdatesAvailablePanelController reads the flag when the import falls to its download.
  GameSaveManager::SaveKeyToFileAndSync(keys::kForcePlayerDataImport, kYes);
  AlertsNotificationManager::RemoveNotificationGroup(badge::kDailyTask);
  DataUpdaterManager::Instance().ImportDailyLogin(Bind(this, &IntroController::DailyLoginCallback));
}

// The game goes on whether or not this import succeeds.
void IntroController::DailyLoginCallback(bool /*imported*/) {
  CheckVersionCodeAvailability();
}

void IntroController::CheckVersionCodeAvailability() {
  // Asked before the data check, because the store prompt leads no further and a download would be
  // of no use behind it.
  if (DataUpdaterManager::Instance().CheckNewAPKVersionCodeAvailability()) return ShowUpdatesPanel(true);
  CheckUpdatesAvailability();
}

void IntroController::CheckUpdatesAvailability() {
  const DataUpdaterManager& updater = DataUpdaterManager::Instance();
  if (updater.CheckDataUpdatesAvailability()) return ShowUpdatesPanel(false);
  // The import is forced here whatever the flag says; the flag matters on the way through the
  // updates panel.
  updater.CheckPlayerDataUpdates(Bind(this, &IntroController::StartGameCallback), {}, /*forceUpdate=*/true,
                                 /*showConnecting=*/true);
}

void IntroController::StartGameCallback(bool importDone) {
  if (!importDone) return OfferRetry(kImportFailedText);
  // Lowered only after a successful import. The updates panel skips this callback and lowers the
  // flag itself.
  GameSaveManager::SaveKeyToFileAndSync(keys::kForcePlayerDataImport, kNo);
  StartLoadingMenu();
  Hide();
}

// Reached from StartGameCallback and from the updates panel's finished download, so it hides the
// button itself and relies on neither caller for that.
void IntroController::StartLoadingMenu() {
  _loadGameButton->Hide();
  switch (TutorialEntry::Due()) {
    case TutorialEntry::Stage::Prologue:
      MusicManager::StopMusic();
      _introPanel->Hide();
      return TutorialEntry::StartPrologue();
    case TutorialEntry::Stage::GuidedMenus:
      return TutorialEntry::StartGuidedMenus();
    case TutorialEntry::Stage::Finished:
      _loadingBar->Show();
      // On the bar, since it must go on when this controller hides.
      _loadingBar->Get<Image>()->StartRoutine(LoadMenuRoutine());
  }
}

Routine IntroController::LoadMenuRoutine() {
  Platform::GetDevice().KeepScreenAwake(false);
  // Set before the load begins, so the menu's scene finds it in place.
  GameManagerScript::Instance()._gameState = GameState::DailyLoginCheck;
  Scenes::Load(kMainMenuScene);
  // The bar is full once the menu's bundles are read; the frame that builds the menu ends this scene.
  const Handle<Image> fill = _loadingBar->Child<Image>("Fill");
  const Handle<Text> label = _loadingBar->Child<Text>("Label");
  // One pass a frame. Progress is measured against kReadProgress and clamped, so the bar stays
  // full if progress runs past that mark. A share of 0.25 fills a quarter and reads 25%.
  while (Scenes::IsLoading()) {
    const float shown = Clamp01(Scenes::Progress() / Scenes::kReadProgress);
    fill->SetFillAmount(shown);
    label->SetText(fmt::format("{}%", static_cast<int>(shown * kPercent + kPercentSlack)));
    co_await NextFrame();
  }
}

void IntroController::ShowUpdatesPanel(bool newApkVersionAvailable) {
  // The panel has its own button, and a tap on this one would start the chain again behind it.
  _loadGameButton->Hide();
  const auto panel = AssetBundlesManager::Instantiate("intro_ui_updatespanel", "UpdatesPanel", _introPanel);
  panel->Add<UpdatesAvailablePanelController>()->SetController(this, newApkVersionAvailable);
}

void IntroController::OfferRetry(std::string_view problem) const {
  _loadGameButton->SetInteractable(true);
  AlertPopupManager::ShowActiveTextAlert(problem);
}

}  // namespace brisquel

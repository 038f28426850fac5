/*
 * Fills the status screen from the save and the game's tables, and starts the avatar and name
 * changes. Awake finds the parts, then fills each panel with a method of its own; some of these
 * run again later to redraw after a change. A rename goes from the name panel through
 * RenameRefusal to the server, and the price, the saved name and the card change only in the
 * callback.
 */
#include "home/profile/StatusController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/StatusBar.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "core/widgets/DisabledLook.h"
#include "core/widgets/PriceTag.h"
#include "data/GeneralInfo.h"
#include "data/save/Collection.h"
#include "data/save/Powers.h"
#include "data/save/Profile.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "home/KeptPanel.h"
#include "home/profile/LivesPanel.h"
#include "home/profile/StatusMedalButton.h"
#include "home/profile/StatusWatchMedalButton.h"
#include "rules/Currencies.h"
#include "rules/PlayerName.h"
#include "rules/Profile.h"

namespace brisquel {
namespace {

using rules::currency::kEmbers;

constexpr char kChangeNamePath[] = "/api/player/changePlayerName.php?pValue=";

// Why the name cannot be changed to this one now; empty when it can.
std::string_view RenameRefusal(const std::string& name) {
  // The price comes first, so a player who is short of Embers is told that even when the name is
  // bad too.
  if (save::Balance(kEmbers) < rules::kNameChangeEmbers) return "Not enough Embers";
  if (!rules::IsPlayerName(name)) return "Name must have 2-15 alphanumeric characters";
  // Each result views a string literal, so it stays valid after the call.
  return "";
}

int PowersOwned() {
  int owned = 0;
  // Powers are numbered from 1, so the codes run from "PP1" up to and including the total.
  for (int power = 1; power <= GeneralInfo::GetTotalPowers(); ++power) {
    owned += save::LoadPower(fmt::format("PP{}", power)).IsOwned();
  }
  return owned;
}

// Whole days are taken off first and the rest is split: 93784 seconds are 1 day and 7384 seconds,
// which gives "1 D : 2 H : 3 M : 4 S".
std::string PlaytimeText(std::chrono::seconds playtime) {
  const auto days = std::chrono::floor<std::chrono::days>(playtime);
  const std::chrono::hh_mm_ss rest(playtime - days);
  return fmt::format("{} D : {} H : {} M : {} S", days.count(), rest.hours().count(), rest.minutes().count(),
                     rest.seconds().count());
}

}  // namespace

Handle<StatusController> StatusController::Find() {
  return Scenes::Child<StatusController>("StatusController");
}

void StatusController::Awake() {
  GameManagerScript::Instance()._gameState = GameState::StatusMenu;
  MusicManager::PlayMusic("MainMenuST");
  // Must come before the setters and the click handlers below, which all use the handles it fills.
  FindParts();
  SetStatusCard();
  SetLevelPanel();
  SetStatsPanel();
  SetLivesPanel();
  SetMedalsPanel();
  LoadNotification();
  _changeAvatarButton->OnClick(this, &StatusController::ShowChangeAvatarPanel);
  _changeNameButton->OnClick(this, &StatusController::ShowChangeNamePanel);
  _changeNameConfirmButton->OnClick(this, &StatusController::ChangeName);
  _changeNameCloseButton->OnClick(this, &StatusController::CloseChangeNamePanel);
  PriceTag::Mark(_changeNamePanel->Child("Cost/Label"), {kEmbers, rules::kNameChangeEmbers},
                 _changeNamePanel->Child("Cost"));
  // The lambda holds its own copy of the field's handle and reads the text anew at each call. It
  // asks RenameRefusal, as ChangeName does, so the look and the actual check follow one rule.
  DisabledLook::While(_changeNameConfirmButton,
                      [field = _changeNameInput] { return !RenameRefusal(field->GetText()).empty(); });
}

void StatusController::FindParts() {
  // Parts are found by their names in the scene, so a node renamed there must be renamed here too.
  const auto card = Scenes::Child("StatusCard");
  _avatarImage = card->Child<Image>("Avatar");
  _playerIDText = card->Child<Text>("PlayerId/Label");
  _playerNameText = card->Child<Text>("PlayerName/Label");
  _totalLoginDaysText = card->Child<Text>("LoginDays/Label");
  _changeAvatarButton = card->Child<Button>("ChangeAvatarButton");
  _changeNameButton = card->Child<Button>("ChangeNameButton");
  _changeNamePanel = Scenes::Child("ChangeNamePanel");
  _changeNameInput = _changeNamePanel->Child<TextField>("NameField");
  _changeNameConfirmButton = _changeNamePanel->Child<Button>("Confirm");
  _changeNameCloseButton = _changeNamePanel->Child<Button>("Close");
  _nextLevelText = Scenes::Child<Text>("NextLevel/Level");
  _powersOwnedText = Scenes::Child<Text>("PowersOwned/Value");
  _totalWinsText = Scenes::Child<Text>("TotalWins/Value");
  _bestStreakText = Scenes::Child<Text>("BestStreak/Value");
  _bestScoreText = Scenes::Child<Text>("BestScore/Value");
  _playtimeText = Scenes::Child<Text>("Playtime/Value");
  _livesPanel = Scenes::Child("LivesPanel");
  _currentLivesText = Scenes::Child<Text>("CurrentLives");
  _medalsPanel = Scenes::Child("MedalsPanel");
}

// Reads everything from the save and runs again after a rename, so a new name must be saved before
// the call.
void StatusController::SetStatusCard() const {
  _playerIDText->SetText("ID:  " + save::PublicId());
  _playerNameText->SetText("Name:  " + save::PlayerName());
  // A player with no saved count is shown as being on the first day.
  _totalLoginDaysText->SetText("Total login days:  " + GameSaveManager::LoadValueFromFile(keys::kTotalLoginDays, "1"));
  ReloadProfileImage(save::kAvatars.InUse());
}

// The code need not be the avatar in use: the picker passes each tapped one here as a preview.
void StatusController::ReloadProfileImage(std::string_view avatarCode) const {
  ShowPictureOrNone(_avatarImage, [avatarCode] { return AvatarIcon(avatarCode); });
}

void StatusController::SetLevelPanel() const {
  // Shows the level to come: at level 7 the text is 8.
  _nextLevelText->SetText(std::to_string(save::PlayerLevel() + 1));
}

void StatusController::SetStatsPanel() const {
  const Json stats = GameSaveManager::LoadJson(keys::kGameplayStats, Json::Object());
  // A statistic that is missing from the save counts as 0, so a player with no saved statistics
  // sees zeros.
  const auto stat = [&](std::string_view name) { return stats.Find(name).value_or(0).Long(); };
  // The number of powers is not among the saved statistics; it is counted afresh from the powers
  // themselves.
  _powersOwnedText->SetText(std::to_string(PowersOwned()));
  _totalWinsText->SetText(GameManagerScript::NumericFormat(stat("totalWins")));
  _bestStreakText->SetText(GameManagerScript::NumericFormat(stat("bestStreak")));
  _bestScoreText->SetText(GameManagerScript::NumericFormat(stat("bestScore")));
  _playtimeText->SetText(PlaytimeText(std::chrono::seconds(stat("playtime"))));
}

// Also called when a level step has given a life, after the new count is saved.
void StatusController::SetLivesPanel() const {
  ShowLives(*_livesPanel, save::Lives());
  _currentLivesText->SetText(LivesText(save::Lives()));
}

void StatusController::SetMedalsPanel() {
  // All the medal buttons share this one panel, so it must be opened before the loop hands out its
  // handle.
  _watchMedalPanel = OpenPopup<StatusWatchMedalButton>(kMedalsBundle, "WatchMedalPanel");
  const Json timesWon = GameSaveManager::LoadJson(keys::kDecorations, Json::Object());
  // The table decides which medals appear, not the save, so medals that were never won are shown
  // too, with a count of 0.
  for (const auto& [code, info] : GeneralInfo::Table("decorations").Members()) {
    const auto button = AssetBundlesManager::Instantiate(kMedalsBundle, "MedalButton", _medalsPanel);
    button->SetName("Medal" + code);
    button->Add<StatusMedalButton>()->SetMedal(code, timesWon.Find(code).value_or(0).Int(), _watchMedalPanel, info);
  }
}

// Runs again when the avatar picker closes, as taps there can remove avatar notifications.
void StatusController::LoadNotification() const {
  _changeAvatarButton->Child("Dot")->SetShown(AlertsNotificationManager::CheckNotificationGroup(badge::kAvatars));
}

void StatusController::ShowChangeAvatarPanel() {
  ShowKeptPanel(_changeProfileImageInstance, "status_ui_avatars", "ChangeAvatarPanel", MainCanvas());
}

void StatusController::ShowChangeNamePanel() const {
  _changeNamePanel->Show();
  _changeNameInput->BeginEdit();
}

void StatusController::CloseChangeNamePanel() const {
  // Emptied so that the next opening does not start with the old entry.
  _changeNameInput->SetText("");
  _changeNamePanel->Hide();
}

void StatusController::ChangeName() {
  // This copy is both sent and bound to the callback, so typing in the field while the request is
  // under way does not change which name is saved.
  const std::string name = _changeNameInput->GetText();
  // The rule is checked again at the tap, which also gives the player the reason for a refusal.
  const std::string_view refusal = RenameRefusal(name);
  if (!refusal.empty()) return AlertPopupManager::ShowActiveTextAlert(refusal);
  NetworkManager::ServerRequestUTF8(kChangeNamePath, name, Bind(this, &StatusController::ChangeNameCallback, name));
}

void StatusController::ChangeNameCallback(const std::string& name) const {
  // The price is taken here and not when the request is sent, so the balance stays as it was until
  // the reply.
  GameManagerScript::UpdateCurrency(kEmbers, -rules::kNameChangeEmbers);
  // Saved before SetStatusCard, which reads the name back from the save.
  GameSaveManager::SaveKeyToFileAndSync(keys::kPlayerName, name);
  SetStatusCard();
  StatusBar::Find()->ReloadPlayerName();
  AlertPopupManager::ShowActiveTextAlert("Name changed");
  CloseChangeNamePanel();
}

}  // namespace brisquel

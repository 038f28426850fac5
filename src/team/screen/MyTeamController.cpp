/*
 * Runs the team screen: it fills the card grid, the team slots and the item counters, and takes
 * the edits that the slots report. Edits change _currentTeamPowers and raise _teamModified, but
 * reach the save only through StoreTeam(), once the server has answered. Both ways out check that
 * flag and ask before they drop a changed team. Loading goes in two stages, the cards first and
 * the info panel's bundle behind them, so a request for the panel may have to wait.
 */
#include "team/screen/MyTeamController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/ConfirmAlert.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/link/NetworkManager.h"
#include "core/powers/PowerCardPanel.h"
#include "core/save/GameSaveManager.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "rules/Currencies.h"
#include "team/info/MyTeamPowerInfoPanelController.h"
#include "team/screen/MyTeamPowerButton.h"

namespace brisquel {
namespace {

constexpr char kSaveTeamPath[] = "/api/myTeam/savePowersTeam.php?pValue=";
constexpr const char* kUpgradeItems[] = {rules::currency::kSpInfusion, rules::currency::kOpInfusion,
                                         rules::currency::kClass2Scroll, rules::currency::kClass3Scroll};

}  // namespace

void MyTeamController::Awake() {
  GameManagerScript::Instance()._gameState = GameState::MyTeamMenu;
  MusicManager::PlayMusic("MainMenuST");
  Scenes::Child<Button>("SaveTeamButton")->OnClick(this, &MyTeamController::SaveTeam);
  Scenes::Child<Button>("BackButton")->OnClick(this, &MyTeamController::BackButton);
  _teamEffectsPanel = Scenes::Child<TeamPods>("TeamEffectsPanel");
  _powerCardsPanel = Scenes::Child("PowerCardsPanel");
  _ownedPowersText = Scenes::Child<Text>("OwnedPowers/Label");
  _itemsPanel = Scenes::Child("ItemsPanel");
  // The nodes are numbered from 1 and the vector from 0, so "TeamPower1" is slot 0.
  for (int slot = 1; slot <= rules::kTeamSize; ++slot) {
    _teamPowers.push_back(Scenes::Child<MyTeamPowerTeamButton>(fmt::format("TeamPower{}", slot)));
  }
  // Comes last, because the routine fills the panels and slots looked up above.
  StartRoutine(LoadAssetBundles());
}

Routine MyTeamController::LoadAssetBundles() {
  const auto loadingScreen = AssetBundlesManager::Instantiate("generic_ui_loading", "LoadingScreen", MainCanvas());
  // The cards are made from this bundle, so it has to be in before the grid is built.
  co_await AssetBundlesManager::LoadAssetBundleAsync(MyTeamPowerButton::kBundle);

  _myPowers.SetPowersArray(_powerCardsPanel);
  // Both counts come from the cards, so they are right only after SetPowersArray().
  _ownedPowersText->SetText(fmt::format("{}/{}", _myPowers.Owned(), _myPowers.Total()));
  _currentTeamPowers = save::LoadTeam();
  SetCurrentTeamPowers();
  LoadPowersItems();
  loadingScreen->Destroy();
  co_await LoadPowerInfoPanel();
}

void MyTeamController::LoadPowersItems() {
  // The panel's children are matched to the items by order alone, so the two must be changed
  // together.
  for (int index = 0; const char* item : kUpgradeItems) {
    _itemsButtons.push_back(_itemsPanel->ChildAt<MyTeamPowerItemButton>(index++));
    _itemsButtons.back()->SetItem(item);
  }
}

Routine MyTeamController::LoadPowerInfoPanel() {
  // The screen gets its first frame before this load begins.
  co_await NextFrame();
  co_await AssetBundlesManager::LoadAssetBundleAsync(PowerCardPanel::kBundle);
  // WaitForPowerInfoPanel() polls this flag, and it must not drop before the bundle is in.
  _powerInfoPanelLoading = false;
}

void MyTeamController::SetCurrentTeamPowers() const {
  for (int slot = 0; slot < rules::kTeamSize; ++slot) {
    const std::string& code = _currentTeamPowers[slot];
    // An empty code means a free slot, which is left as it is and not cleared.
    if (code.empty()) continue;
    _teamPowers[slot]->SetTeamPower(code);
    _teamEffectsPanel->ActivatePodImmediate(code, slot);
  }
}

void MyTeamController::ChangeTeamPower(int position) {
  // There must be a selected card; the slot makes sure of it by asking IsInChangeMode() first.
  const std::string code = _myPowers.Selected()->GetPowerCode();
  // The whole team is searched, the target slot included, so putting a power where it already sits
  // is refused too and does not mark the team as modified.
  if (std::ranges::count(_currentTeamPowers, code) > 0) {
    return AlertPopupManager::ShowActiveTextAlert("Power already in the team");
  }
  _currentTeamPowers.at(position) = code;
  _teamModified = true;
  _teamPowers[position]->SetTeamPower(code);
  _teamEffectsPanel->ActivePowerPod(code, position);
  MusicManager::PlayEffect("TeamCardSetSFX");
}

void MyTeamController::RemoveTeamPower(int position) {
  _currentTeamPowers.at(position).clear();
  _teamModified = true;
  _teamPowers[position]->Clear();
  _teamEffectsPanel->DeActivatePowerPod(position);
  MusicManager::PlayEffect("TeamCardUnsetSFX");
}

void MyTeamController::UpdatePowersAfterUpgrade() const {
  // The slots are drawn from the team in memory, so edits not yet saved survive an upgrade; only
  // the class and stars are read afresh.
  SetCurrentTeamPowers();
  _myPowers.RealodPowersList();
  ReloadPowersItems();
}

void MyTeamController::ReloadPowersItems() const {
  for (const auto& item : _itemsButtons) item->LoadItem();
}

void MyTeamController::ShowPowerInfoPanel(const std::string& powerCode) {
  if (!_powerInfoPanelLoading) return OpenPowerInfoPanel(powerCode);
  StartRoutine(WaitForPowerInfoPanel(powerCode));
}

// Takes the code by value, because the routine outlives the call and a reference might not last
// through the wait.
Routine MyTeamController::WaitForPowerInfoPanel(std::string powerCode) {
  GameManagerScript::ShowConnectingPopup("Loading...");
  co_await Until([this] { return !_powerInfoPanelLoading; });
  GameManagerScript::StopConnectingPopup();
  OpenPowerInfoPanel(powerCode);
}

void MyTeamController::OpenPowerInfoPanel(const std::string& powerCode) {
  // The panel is made on first use, then kept and filled anew for each power.
  if (!_powerInfoPanel) {
    _powerInfoPanel = OpenPopup<MyTeamPowerInfoPanelController>(PowerCardPanel::kBundle, PowerCardPanel::kTemplate);
  }
  _powerInfoPanel->Show();
  _powerInfoPanel->SetInfoPanel(powerCode);
  MusicManager::PlayEffect("TeamPowerInfoPanelSFX");
}

void MyTeamController::SaveTeam() {
  SendTeam(&MyTeamController::SaveTeamCallback);
}

void MyTeamController::SaveAndExit() {
  SendTeam(&MyTeamController::SaveAndExitCallback);
}

void MyTeamController::SendTeam(void (MyTeamController::*onSaved)()) {
  // An unchanged team sends no request, so the callback does not run either.
  if (!_teamModified) return;
  // The binding names exactly three slots, so another team size means changing this line as well.
  // A free slot is sent as an empty string.
  const auto& [first, second, third] = _currentTeamPowers;
  NetworkManager::ServerRequest(kSaveTeamPath, {first, second, third}, Bind(this, onSaved));
}

void MyTeamController::SaveTeamCallback() {
  StoreTeam();
  AlertPopupManager::ShowActiveTextAlert("Team saved");
}

void MyTeamController::SaveAndExitCallback() {
  StoreTeam();
  LoadChosenScene();
}

void MyTeamController::StoreTeam() {
  save::SaveTeam(_currentTeamPowers);
  GameSaveManager::SyncFile();
  // Lowered only here, after the answer, so a request that never succeeds still leaves the warning
  // on the way out.
  _teamModified = false;
}

void MyTeamController::BackButton() {
  // Clears the selection first, so that the screen is out of change mode whichever way the player
  // then decides.
  DeselectPowers();
  if (_teamModified) return ShowAlertPanel(kMainMenuScene);
  SceneChange::Back(kMainMenuScene);
}

void MyTeamController::ShowChangeSceneAlert(const std::string& sceneToLoad) {
  DeselectPowers();
  if (_teamModified) return ShowAlertPanel(sceneToLoad);
  SceneChange::Forward(sceneToLoad);
}

void MyTeamController::ShowAlertPanel(std::string sceneToLoad) {
  // Set before the question is asked, because both answers end in LoadChosenScene(), which is
  // given no scene of its own.
  _sceneToLoad = std::move(sceneToLoad);
  ConfirmAlert::Ask({.message = "Save TEAM before leaving ?",
                     .onConfirm = Bind(this, &MyTeamController::SaveAndExit),
                     .onCancel = Bind(this, &MyTeamController::ExitAndDontSave),
                     .confirmLabel = "SAVE",
                     .cancelLabel = "EXIT",
                     .staysOpen = true});
}

}  // namespace brisquel

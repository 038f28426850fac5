/*
 * Takes the tour from the reveal of the first summon to the player's name. With rewards at hand,
 * dialogue 5 leads to the reveal, and closing that leads to dialogue 6; without them, the tour
 * starts at dialogue 6. Then a panel asks for the name, the server is told, and dialogue 7 leads
 * home.
 */
#include "core/alerts/AlertPopupManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/link/NetworkManager.h"
#include "core/navigation/SceneChange.h"
#include "core/widgets/DisabledLook.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextField.h"
#include "rules/PlayerName.h"
#include "shop/summons/reveal/CrackleMomentController.h"
#include "story/FirstSummon.h"
#include "story/Tutorial.h"
#include "story/tour/TutorialMenuController.h"

namespace brisquel {
namespace {

constexpr char kSetNamePath[] = "/api/tutorial/setPlayerName.php?pValue=";

constexpr char kPullPanel[] = "RewardPullPanel";
constexpr char kNamePanel[] = "TutSetNamePanel";
constexpr char kNameField[] = "NameField";
constexpr float kBeforeTapPrompt = 1;

}  // namespace

// Has to run before the reveal scene is loaded: it sets what that scene will play and listens for
// its loading.
void TutorialMenuController::LoadSavedCrackleRewards() {
  const auto rewards = first_summon::LoadRewards();
  if (!rewards) {
    CrackleMomentController::SetCrackleAnimation(std::nullopt, {}, false, false);
    return OnNextScene(&TutorialMenuController::CrackleResultShowDialogue);
  }
  CrackleMomentController::SetCrackleAnimation("", *rewards, false, false);
  OnNextScene(&TutorialMenuController::CrackleLoadedCallback);
}

void TutorialMenuController::CrackleLoadedCallback() {
  PlayDialogue(5, &TutorialMenuController::StartMultiCrackle);
  MusicManager::PlayMusic("CrackleST");
  // Out of sight during the dialogue; EnableTapTap shows it again.
  Scenes::Child(kPullPanel)->Hide();
}

void TutorialMenuController::StartMultiCrackle() {
  MusicManager::PlayMusic("CrackleMomentST");
  OnTap(Scenes::Child("ClosePanelButton"), &TutorialMenuController::CrackleResultShowDialogue);
  StartRoutine(EnableTapTap());
}

Routine TutorialMenuController::EnableTapTap() {
  const auto prompt = Scenes::Child("TapEffectPanel");
  // Hidden before the panel appears, so that the prompt comes a second after it.
  prompt->Hide();
  Scenes::Child(kPullPanel)->Show();
  co_await Seconds(kBeforeTapPrompt);
  prompt->Show();
  // ShowSetName takes its panel from this bundle, so it is loaded while the reveal is on.
  co_await AssetBundlesManager::LoadAssetBundleAsync(tutorial::kBundle);
}

void TutorialMenuController::CrackleResultShowDialogue() {
  PlayDialogue(6, &TutorialMenuController::ShowSetName);
}

void TutorialMenuController::ShowSetName() {
  Scenes::Child("CrackleResultPanel")->Hide();
  const auto panel = AssetBundlesManager::Instantiate(tutorial::kBundle, "SetNamePanel", MainCanvas());
  // No handle is kept: SetName and SetNameCallback find the panel by this name.
  panel->SetName(kNamePanel);
  const auto field = panel->Child<TextField>(kNameField);
  field->BeginEdit();
  const auto button = panel->Child<Button>("SetNameButton");
  // Not OnTap, which listens for one tap only: after a name that is too short, the button must
  // work again.
  button->OnClick(this, &TutorialMenuController::SetName);
  DisabledLook::UntilEntered(button, field, rules::kShortestName);
}

void TutorialMenuController::SetName() {
  const std::string name = Node::Named(kNamePanel)->Child<TextField>(kNameField)->GetText();
  if (std::ssize(name) < rules::kShortestName) {
    return AlertPopupManager::ShowActiveTextAlert("Name must have 2-15 alphanumeric characters");
  }
  // The name is bound to the callback, so what is saved is what was sent, even if the field has
  // changed since.
  NetworkManager::ServerRequestUTF8(kSetNamePath, name, Bind(this, &TutorialMenuController::SetNameCallback, name));
}

void TutorialMenuController::SetNameCallback(const std::string& name) {
  // From here on, a restarted tour goes on at home and doesn't ask for the name again.
  tutorial::SaveStep(tutorial::kNamed);
  GameSaveManager::SaveKeyToFileAndSync(keys::kPlayerName, name);
  Node::Named(kNamePanel)->Destroy();
  PlayDialogue(7, &TutorialMenuController::GoToHome);
}

void TutorialMenuController::GoToHome() {
  OnNextScene(&TutorialMenuController::HomeLoadedCallback);
  MusicManager::StopMusic();
  GameManagerScript::LoadScene(kMainMenuScene);
}

}  // namespace brisquel

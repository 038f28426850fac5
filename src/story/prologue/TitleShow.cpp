/*
 * Plays the title show that ends the prologue, then makes the first summon and opens its reveal.
 * ShowFlashbangAnim runs the whole show as one routine of timed waits and finishes with
 * RequestFirstSummon. A good reply goes to MultiCrackleCallback, which stores the rewards and
 * changes scene. A failure goes to OfferSummonAgain, whose alert leads back to the request, as
 * often as it takes.
 */
#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/ModalAlert.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/link/NetworkManager.h"
#include "core/startup/TutorialEntry.h"
#include "engine/animation/Animator.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Shared.h"
#include "shop/summons/reveal/CrackleMomentController.h"
#include "story/FirstSummon.h"
#include "story/Tutorial.h"
#include "story/prologue/TutorialCannon.h"
#include "story/prologue/TutorialPrologueController.h"

namespace brisquel {
namespace {

constexpr char kMultiCracklePath[] = "/api/tutorial/multiCrackle.php?pValue=";
constexpr char kSummonFailed[] = "The summon could not be made, please try again";

// Seconds. The show's tune and clips keep time with these.
constexpr float kCompanionHold = 2.75f;
constexpr float kFlashbangHold = 1.1f;
constexpr float kBeforeCannons = 1;
constexpr float kLogoHold = 4;

// A left cannon, and its twin on the right.
struct CannonPair {
  int left;
  int right;
  float size;
  float afterUnveiling;
  float afterArming;
};
// Children 0 to 2 are the left cannons and 3 to 5 the right, so a twin is 3 further on. The last
// wait, 5.46 seconds, is the time that all six are left to play before the finale.
constexpr CannonPair kCannonPairs[] = {{2, 5, 1, 0.667f, 0.4f}, {1, 4, 0.9f, 0.667f, 0.4f}, {0, 3, 0.8f, 0.4f, 5.46f}};

void Unveil(const Node& cannons, const CannonPair& pair) {
  for (const int index : {pair.left, pair.right}) cannons.ChildAt(index)->Child<Animator>("Drape")->SetEnabled(true);
}

void Arm(const Node& cannons, const CannonPair& pair) {
  for (const int index : {pair.left, pair.right}) {
    const Handle<Node> cannon = cannons.ChildAt(index);
    // Set up before the barrel's animator is enabled, so that its clip starts on a cannon that
    // knows its side and size.
    cannon->Add<TutorialCannon>()->SetCannon(index == pair.left, pair.size);
    cannon->Child<Animator>("Barrel")->SetEnabled(true);
  }
}

}  // namespace

void TutorialPrologueController::ShowBittercrabCompanionFlash() {
  StartRoutine(ShowFlashbangAnim());
}

Routine TutorialPrologueController::ShowFlashbangAnim() {
  const auto companion = AssetBundlesManager::Instantiate(kCompanionBundle, "BCCompanionFlashAnim", MainCanvas());
  co_await Seconds(kCompanionHold);
  companion->Child("Flashbang")->Show();
  co_await Seconds(kFlashbangHold);
  companion->Destroy();

  const auto show = AssetBundlesManager::Instantiate(tutorial::kBundle, "BrisquelAnim", MainCanvas());
  MusicManager::StopMusic();
  // Starts with the show, so each wait below also sets where the later steps fall in the tune. The
  // finale comes about 9 seconds in: 1 before the cannons, 1.734 unveiling and 6.26 arming.
  MusicManager::PlayBundleEffect(tutorial::kBundle, "BrisquelAnimSFX");
  co_await Seconds(kBeforeCannons);

  const auto cannons = show->Child("Cannons");
  cannons->Show();
  // Every pair is unveiled before the first is armed, hence two loops over the same table.
  for (const CannonPair& pair : kCannonPairs) {
    Unveil(*cannons, pair);
    co_await Seconds(pair.afterUnveiling);
  }
  for (const CannonPair& pair : kCannonPairs) {
    Arm(*cannons, pair);
    co_await Seconds(pair.afterArming);
  }
  show->Child("Finale")->Show();
  co_await Seconds(kLogoHold);

  cannons->Hide();
  // Done here and not in RequestFirstSummon, so that a retry does not repeat it.
  TutorialEntry::StartGuidedMenus();
  RequestFirstSummon();
}

void TutorialPrologueController::RequestFirstSummon() {
  NetworkManager::ServerRequestOrElse(kMultiCracklePath, Bind(this, &TutorialPrologueController::MultiCrackleCallback),
                                      Bind(this, &TutorialPrologueController::OfferSummonAgain));
}

// The show has nothing left to tap, so the button of the alert that tells of the failure tries again. The link may
// show that alert only after it has given up.
void TutorialPrologueController::OfferSummonAgain() {
  Shared<MainQueue>().Post(Bind(this, [this] {
    const auto retry = Bind(this, &TutorialPrologueController::RequestFirstSummon);
    const auto alert = Node::Find(AlertPopupManager::kAlertName);
    // With no alert open, one is made with the retry as its action. An alert that is already there
    // is kept, and only its action is replaced.
    if (!alert) return AlertPopupManager::AlertPopup(kConnectionErrorAlert, kSummonFailed, retry);
    alert->Get<ModalAlert>()->SetAction(retry);
  }));
}

void TutorialPrologueController::MultiCrackleCallback(const Reply& response) const {
  // Apply runs first and throws on a bad reply, in which case neither the reveal is set nor the
  // scene loaded. The reveal has to be set before its scene is loaded.
  CrackleMomentController::SetCrackleAnimation("", first_summon::Apply(response.JsonAt(0)), false, false);
  GameManagerScript::LoadScene(CrackleMomentController::kScene);
}

}  // namespace brisquel

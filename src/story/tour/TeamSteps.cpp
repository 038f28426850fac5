/*
 * Teaches the team screen, through dialogues 10 to 13. The player puts a card into the first slot,
 * saves the team, opens the card's info and evolves the power; then the tour moves on to the
 * showcase. The chosen card is renamed once, and the later steps find it by that name. The
 * evolution is the tour's own request, and its callback saves the result and plays the animation.
 */
#include "core/alerts/AlertPopupManager.h"
#include "core/game/MainCanvas.h"
#include "core/link/NetworkManager.h"
#include "story/FirstSummon.h"
#include "story/Orders.h"
#include "story/Tutorial.h"
#include "story/tour/TutorialMenuController.h"
#include "team/info/MyTeamPowerInfoPanelController.h"
#include "team/results/MyTeamEvolutionAnimation.h"
#include "team/screen/MyTeamPowerButton.h"

namespace brisquel {
namespace {

constexpr char kEvolvePath[] = "/api/tutorial/evolvePower.php?pValue=";

constexpr char kCard[] = "TutPowerFoundCard";
constexpr char kFirstPod[] = "Card1BG";

constexpr TapHint::Place kAtCard{{-107, -167}};
constexpr TapHint::Place kAtFirstSlot{{-132, 384}};
constexpr TapHint::Place kAtSaveTeam{{23, 176}, TapHint::kFromLeft};
constexpr TapHint::Place kAtInfo{{-23, -28}};
constexpr TapHint::Place kAtStars{{-33, 736}};
constexpr TapHint::Place kAtEvolve{{81, -483}, TapHint::kFromLeft};

// Takes every layer of a card above the hint's.
constexpr int kCardLift = 11;
// Over the power's large card.
constexpr int kLayerOrder = 31;
constexpr int kControlOrder = 32;
constexpr int kHandOrder = 36;

constexpr float kInfoPanelOpens = 0.25f;
constexpr float kEvolutionCloses = 0.42f;

}  // namespace

void TutorialMenuController::MyTeamLoadedCallback() {
  PlayDialogue(10, &TutorialMenuController::SelectPowerCard1);
}

void TutorialMenuController::SelectPowerCard1() {
  const auto cards = Node::Named("PowerCardsPanel");
  Handle<Node> found = cards->ChildAt(0);
  for (const Handle<Node>& card : cards->Children()) {
    // The loop doesn't stop at a match, so the last unlocked card wins: of locked, unlocked,
    // unlocked, locked it takes the third. With none unlocked, the first card stays chosen, so the
    // panel must hold at least one.
    if (card->Get<MyTeamPowerButton>()->IsUnlocked()) found = card;
  }
  found->SetName(kCard);
  PointAtCard(&TutorialMenuController::SetPowerInTeam);
}

void TutorialMenuController::PointAtCard(Step next) {
  const auto card = Node::Named(kCard);
  ShiftOrders(*card, kCardLift);
  // Added before OnTap's listener, so that the card is lowered before the next step runs. OnTap
  // then removes both listeners; a later tap would otherwise lower the card by another 11.
  card->Get<Button>()->OnClick(this, [card] { ShiftOrders(*card, -kCardLift); });
  OnTap(card, next);
  PointAt(kAtCard);
}

void TutorialMenuController::SetPowerInTeam() {
  PointAt(kAtFirstSlot);
  // The slot's background has to rise along with the slot. Highlight restores only the control it
  // is given, so SaveTeam clears this order.
  Node::Named(kFirstPod)->SetOrder(kHighlightOrder);
  Highlight(Node::Named("TeamPower1"), &TutorialMenuController::SaveTeam);
}

void TutorialMenuController::SaveTeam() {
  PointAt(kAtSaveTeam);
  Node::Named(kFirstPod)->SetOrder(std::nullopt);
  Highlight(Node::Named("SaveTeamButton"), &TutorialMenuController::ShowPowerSetDialogue);
}

void TutorialMenuController::ShowPowerSetDialogue() {
  RemoveHint();
  PlayDialogue(11, &TutorialMenuController::SelectPowerCard);
}

void TutorialMenuController::SelectPowerCard() {
  // After a skipped dialogue, "Team saved" would still be covering the card.
  AlertPopupManager::DestroyActiveTextPopup();
  PointAtCard(&TutorialMenuController::OpenPowerInfoPanel);
}

void TutorialMenuController::OpenPowerInfoPanel() {
  PointAt(kAtInfo);
  Highlight(Node::Named(kCard)->Child("InfoButton"), &TutorialMenuController::ShowPowerInfoPanel);
}

void TutorialMenuController::ShowPowerInfoPanel() {
  RemoveHint();
  // A Step returns nothing, so a routine can't be one itself and needs this wrapper.
  StartRoutine(ShowPowerInfoPanelDialogue());
}

Routine TutorialMenuController::ShowPowerInfoPanelDialogue() {
  // Or a stray tap could open a panel over the stars.
  const auto blocker = AssetBundlesManager::Instantiate(tutorial::kBundle, "TapBlocker", MainCanvas());
  co_await Seconds(kInfoPanelOpens);
  blocker->Destroy();
  PlayDialogue(12, &TutorialMenuController::TapPowerStarsPanel);
}

void TutorialMenuController::TapPowerStarsPanel() {
  PointAt(kAtStars);
  _hint->SetOrders(kLayerOrder, kHandOrder);
  // The usual highlight order, 19, would leave the stars beneath the hint's layer, which was just
  // raised to 31.
  Highlight(Node::Named("EvolutionStarsPanel"), &TutorialMenuController::TapEvolvePowerButton, kControlOrder);
}

void TutorialMenuController::TapEvolvePowerButton() {
  PointAt(kAtEvolve);
  const auto button = Node::Named("EvolveButton");
  button->SetOrder(kControlOrder);
  // The screen's own evolving must not run as well: the tour sends its own request in its place.
  TakeOver(button, &TutorialMenuController::EvolvePowerAnim);
}

void TutorialMenuController::EvolvePowerAnim() {
  const std::string power = first_summon::PowerFound();
  // Bound to the callback, so that the stars are saved for the very power that was sent.
  NetworkManager::ServerRequest(kEvolvePath, {power}, Bind(this, &TutorialMenuController::EvolvePowerCallback, power));
}

void TutorialMenuController::EvolvePowerCallback(const std::string& power) {
  RemoveHint();
  tutorial::SaveStep(tutorial::kEvolved);
  GameSaveManager::SaveKeyToFile(keys::kPowerStars(power), 1);
  // Comes after the star is written, so that the file holds both values when it is synced.
  GameSaveManager::SaveKeyToFileAndSync(keys::kPowerPp(power), 0);

  const auto infoPanel = Node::Named("PowerInfoPanel(Clone)");
  // Hidden along with the large picture, to clear the view for the animation. The info panel
  // itself must stay, because the animation is built on it and uses its controller.
  Node::Named("EvolutionPanel(Clone)")->Hide();
  infoPanel->Child("PowerImage")->Hide();
  const auto animation = MyTeamEvolutionAnimation::Create(infoPanel);
  animation->GetNode()->SetName("TutEvoAnim");
  // Listens before the animation starts, so that an early tap on the result isn't lost.
  OnTap(animation->Child("Result"), &TutorialMenuController::EndEvolutionAnim);
  animation->InitAnimation(infoPanel->Get<MyTeamPowerInfoPanelController>(), power, /*powerStars=*/1, /*powerClass=*/1,
                           /*showAvatarUnlocked=*/false);
}

void TutorialMenuController::EndEvolutionAnim() {
  StartRoutine(EndEvolutionAnimAndStartDialogue());
}

Routine TutorialMenuController::EndEvolutionAnimAndStartDialogue() {
  // Gives the animation time to close before the dialogue opens.
  co_await Seconds(kEvolutionCloses);
  PlayDialogue(13, &TutorialMenuController::GoToShowcase);
}

}  // namespace brisquel

/*
 * Launches the prologue's pops, wave by wave, between its dialogues. Hinted pops carry the next
 * step as their callback, dialogues are handed theirs, and the two timed waves run as routines
 * that end by launching a hinted pop. The chain starts at StartGame and leaves through dialogue 4
 * for ShowBittercrabCompanionFlash. _popsToShoot is shared by the hinted pops and both routines,
 * which works because they follow one another.
 */
#include "core/game/MainCanvas.h"
#include "engine/base/Random.h"
#include "playfield/shooters/Throws.h"
#include "story/Tutorial.h"
#include "story/prologue/TutorialPrologueController.h"

namespace brisquel {
namespace {

using PopType = TutorialPopcorn::TutorialPopType;

constexpr int kHintedPops = 3;
constexpr int kPracticePops = 7;
constexpr float kPracticePace = 1.1f;
constexpr int kMixedPops = 30;
constexpr float kMixedPace = 0.5f;
constexpr int kClassicPercent = 70;

// The sky that is too full for any finger, and Poppermood's answer to it.
constexpr int kSwarmPops = 15;
constexpr int kSwarmThorns = 8;
constexpr float kSwarmRises = 0.8f;
constexpr float kSwarmHangs = 0.5f;
constexpr float kHelpSeconds = 2.5f;
constexpr float kAfterBlast = 0.6f;

constexpr float kWidestStart = 4.3f;
constexpr throws::Force kPush{80, 149};
constexpr throws::Force kLift{900, 1199};

// From one half of the launch line, towards the other.
void ShootPop(PopType popType, bool showTapTap = false, bool invulnerable = false,
              std::function<void()> callback = {}) {
  const float side = static_cast<float>(throws::AnySide());
  // With a side of 1 and a draw of 2, the pop starts at x = 2 and is pushed left by a force drawn
  // from kPush. A side of -1 mirrors both.
  const auto pop = TutorialPopcorn::Create(popType, {side * Random::Float(0, kWidestStart), -throws::kLaunchLine});
  pop->SetPop(popType, showTapTap, std::move(callback));
  pop->SetInvulnerability(invulnerable);
  pop->Get<Body>()->AddForce({-side * kPush.Draw(), kLift.Draw()});
}

void ShootSwarm(PopType popType, int count) {
  for (int pop = 0; pop < count; ++pop) ShootPop(popType, /*showTapTap=*/false, /*invulnerable=*/true);
}

}  // namespace

void TutorialPrologueController::ShootHintedPop(PopType popType, Step next) {
  ShootPop(popType, /*showTapTap=*/true, /*invulnerable=*/true, Bind(this, next));
}

void TutorialPrologueController::StartGame() {
  _popsToShoot = kHintedPops;
  ShootNextTapTapPop();
}

void TutorialPrologueController::ShootNextTapTapPop() {
  // Counted down before the test, so a start of 3 gives two Classic pops and then the P1W1 pop
  // that leads on to the dialogue.
  if (--_popsToShoot == 0) return ShootHintedPop(PopType::P1W1, &TutorialPrologueController::ShowMushroomDialogue);
  ShootHintedPop(PopType::Classic, &TutorialPrologueController::ShootNextTapTapPop);
}

void TutorialPrologueController::ShowMushroomDialogue() {
  PlayDialogue(2, &TutorialPrologueController::ShootOtherPops);
}

void TutorialPrologueController::ShootOtherPops() {
  StartRoutine(ShootPopsPart1());
}

Routine TutorialPrologueController::ShootPopsPart1() {
  for (_popsToShoot = kPracticePops; _popsToShoot > 0; --_popsToShoot) {
    ShootPop(PopType::Classic);
    // Also waits after the last pop: 7 pops take 7.7 seconds, and the Malus pop follows 1.1
    // seconds after the seventh.
    co_await Seconds(kPracticePace);
  }
  ShootHintedPop(PopType::Malus, &TutorialPrologueController::StartBittercrabDialogue);
}

void TutorialPrologueController::StartBittercrabDialogue() {
  PlayDialogue(3, &TutorialPrologueController::StartIntimidation);
}

void TutorialPrologueController::StartIntimidation() {
  StartRoutine(ShootPopsPart2());
}

Routine TutorialPrologueController::ShootPopsPart2() {
  for (_popsToShoot = kMixedPops; _popsToShoot > 0; --_popsToShoot) {
    // Rolls from 1 to 70 give a Classic pop and higher ones a Malus. The 30 pops take 15 seconds.
    ShootPop(Random::Int(1, 100) <= kClassicPercent ? PopType::Classic : PopType::Malus);
    co_await Seconds(kMixedPace);
  }
  const Vec2 centre = GetNode()->WorldPosition();
  // Clears what is left of the mixed wave. The frame that follows keeps the swarm apart from the
  // pops just hit.
  for (const auto& pop : TutorialPopcorn::Around(centre)) pop->PopHit(false);
  co_await NextFrame();

  ShootSwarm(PopType::Classic, kSwarmPops);
  ShootSwarm(PopType::Malus, kSwarmThorns);
  co_await Seconds(kSwarmRises);
  // Looked up afresh, since the earlier list was taken before the 23 pops of the swarm existed.
  // They rise for 0.8 seconds before they are blocked.
  for (const auto& pop : TutorialPopcorn::Around(centre)) pop->BlockPop();
  co_await Seconds(kSwarmHangs);

  const auto help = AssetBundlesManager::Instantiate(tutorial::kBundle, "PoppermoodHelpAnim", MainCanvas());
  co_await Seconds(kHelpSeconds);
  help->Destroy();
  // Comes 3.8 seconds after the swarm: 0.8 rising, 0.5 hanging and 2.5 for the help.
  ShootHintedPop(PopType::PP1, &TutorialPrologueController::WaitForNextDialogue);
}

void TutorialPrologueController::WaitForNextDialogue() {
  // The pause lets the explosion be seen before the dialogue opens.
  After(kAfterBlast, [this] { PlayDialogue(4, &TutorialPrologueController::ShowBittercrabCompanionFlash); });
}

}  // namespace brisquel

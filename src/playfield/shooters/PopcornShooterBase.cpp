/*
 * Feeds pops into play on separate timers: one for the list's pops, one for thorns and one for
 * intimidation pops. The level parameters set the pace first; then the per-frame methods advance
 * their timers and launch when one has run out. The list stays whole and `_popcornShot` marks the
 * next pop in it, so that count also drives the halfway speed-up and the side for powers and
 * thorns. After a loss, DisableAllActivePops and then ReorderPopsList bring list and count into a
 * state from which launching can go on.
 */
#include "playfield/shooters/PopcornShooterBase.h"

#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "playfield/PlayfieldController.h"
#include "playfield/PopcornGameplayPool.h"
#include "playfield/pops/ClassicPopcorn.h"
#include "playfield/pops/PopCodes.h"
#include "playfield/powers/PopPowerBase.h"
#include "rules/ShooterPace.h"

namespace brisquel {
namespace {

// Whatever the level began with.
constexpr float kMalusPercAfterThorn = 15;
constexpr float kIntimidationTimeout = rules::result_bounds::kIntimidationInterval;
// Of the draws from 0 to 50, those below this start on the left.
constexpr int kIntimidationDraws = 50;
constexpr int kIntimidationLeftDraws = 25;

// Advances a timer by the frame, and starts it again when it has passed the timeout.
bool Elapses(float& timer, float timeout) {
  timer += Time::Delta();
  if (timer <= timeout) return false;
  // The time past the timeout is dropped, not carried over, so a long frame gives one launch and
  // not a burst.
  timer = 0;
  return true;
}

}  // namespace

Handle<PopcornShooterBase> PopcornShooterBase::Create(std::string_view levelType) {
  return Node::Create(kNodeName)->AddByName(fmt::format("PopcornShooter{}Level", levelType)).As<PopcornShooterBase>();
}

void PopcornShooterBase::InitShooter(PopsList popcorn) {
  _popcorn = std::move(popcorn);
  const GameManagerScript& game = GameManagerScript::Instance();
  // Both calls are virtual, so a level type can change where the figures come from, how they are
  // applied, or both.
  SetLevelParameters(GetLevelParameters({game._world, game._act, game._level, static_cast<int>(game._difficulty)}));
}

rules::LevelParameters PopcornShooterBase::GetLevelParameters(const rules::LevelSelection& selection) const {
  return rules::GameplayLevelsManager::GetClassicLevelParameters(selection);
}

void PopcornShooterBase::SetLevelParameters(const rules::LevelParameters& parameters) {
  // The first launch waits for the plain timeout; jitter comes in with the draw that follows it.
  _shootingTimeout = _randomShootingTimeout = parameters.shootingTimeout;
  _malusTimeout = parameters.malusTimeout;
  _malusSpawnPerc = parameters.malusSpawnPerc;
  _malusSpawnPercIncrement = parameters.malusSpawnPercIncrement;
}

void PopcornShooterBase::ShootPop() {
  if (!IsLaunchDue() || _popcornShot >= ListLength()) return;
  // The order matters: LaunchNext moves the count on, AdjustShootTime may compare that new count
  // with the list's length, and DrawNextTimeout builds on the timeout that is left.
  LaunchNext();
  AdjustShootTime();
  DrawNextTimeout();
}

bool PopcornShooterBase::IsLaunchDue() {
  return Elapses(_shootingTimer, _randomShootingTimeout);
}

void PopcornShooterBase::LaunchNext() {
  TakeNext()->Launch(throws::Classic());
}

float PopcornShooterBase::DrawJitter() const {
  return Random::Float(rules::shooter_pace::kLeastJitter, rules::shooter_pace::kMostJitter);
}

void PopcornShooterBase::SpeedUp() {
  _shootingTimeout -= rules::shooter_pace::kHalfwaySpeedUp;
}

void PopcornShooterBase::SpeedUpOnceAtHalf() {
  // The flag is cleared only once half is reached. With 21 pops that is after the tenth launch, as
  // 21 / 2 gives 10.
  if (_popcornShot >= ListLength() / 2 && std::exchange(_adjustShootTime, false)) SpeedUp();
}

throws::Side PopcornShooterBase::AlternatingSide() const {
  return _popcornShot % 2 == 0 ? throws::Side::Left : throws::Side::Right;
}

void PopcornShooterBase::ShootMalus() {
  if (!Elapses(_malusTimer, _malusTimeout)) return;
  // The draw has 100 outcomes, so a chance of 15 wins on 0 to 14. A miss raises the chance for the
  // next draw, and a thorn sets it to 15.
  if (_malusSpawnPerc > static_cast<float>(Random::Int(0, 99))) {
    LaunchThorn(*PopcornGameplayPool::CreatePop(pop_code::kThorn));
    _malusSpawnPerc = kMalusPercAfterThorn;
  } else {
    _malusSpawnPerc += _malusSpawnPercIncrement;
  }
}

void PopcornShooterBase::LaunchThorn(PopcornBase& pop) {
  pop.Launch(throws::FromHalf(AlternatingSide()));
}

void PopcornShooterBase::ShootPowers(std::string_view popPowerRequest, int powerFrameIndex) {
  const auto power = PopcornGameplayPool::CreatePop(popPowerRequest).As<PopPowerBase>();
  power->SetPowerFrameIndex(powerFrameIndex);
  LaunchPower(*power);
}

void PopcornShooterBase::LaunchPower(PopcornBase& pop) {
  pop.Launch(throws::FromHalf(AlternatingSide()));
}

void PopcornShooterBase::LaunchEventPop(std::string_view popCode) {
  PopcornGameplayPool::CreatePop(popCode)->Launch(throws::ClassicEvent(throws::TriggerLift(popCode)));
}

void PopcornShooterBase::StartIntimidation(int pops) {
  _intimidationPopsToShoot += pops;
  PlayfieldController& controller = PlayfieldController::Current();
  controller.ShowGameplayPopup("IntimidationPopup");
  MusicManager::PlayVoiceEffect("IntimidationCombo");
  controller.AddToActivePops(pops);
  controller.AddTriggerPops(pops);
  controller.SetTriggerMode(true);
  controller.SetPerfectDodge();
}

void PopcornShooterBase::ShootIntimidationPop() {
  if (_intimidationPopsToShoot == 0 || !Elapses(_intimidationTimer, kIntimidationTimeout)) return;
  const Handle<ClassicPopcorn> pop = ClassicPopcorn::Create();
  pop->SetSkillComboPop();
  const bool left = Random::Int(0, kIntimidationDraws) < kIntimidationLeftDraws;
  LaunchIntimidationPop(*pop, left ? throws::Side::Left : throws::Side::Right);
  if (--_intimidationPopsToShoot == 0) ResetIntimidation();
}

void PopcornShooterBase::LaunchIntimidationPop(PopcornBase& pop, throws::Side side) {
  pop.Launch(throws::FromHalf(side));
}

void PopcornShooterBase::ResetIntimidation() {
  _intimidationPopsToShoot = 0;
  PlayfieldController::Current().StopIntimidation();
}

void PopcornShooterBase::DisableAllActivePops() {
  for (const Handle<PopcornBase>& pop : _popcorn) {
    // Parking has to come before the discard below, or the pops that should wait for a continue
    // would go with the rest.
    if (pop && pop->IsRunning() && !pop->IsPopped()) pop->Park();
  }
  DestroyAllActivePops();
}

void PopcornShooterBase::DestroyAllActivePops() {
  // A launch that is still being announced is one of these.
  StopAllRoutines();
  for (const Handle<PopcornBase>& pop : PopcornBase::Launched()) pop->Discard();
}

int PopcornShooterBase::ReorderPopsList() {
  // Popped pops and empty handles move to the front, and both groups keep their order. If A, B and
  // C of A, B, C, D were launched and A and C popped, the list becomes A, C, B, D, the count 2 and
  // the result 2.
  const auto left = std::ranges::stable_partition(_popcorn, [](const auto& pop) { return !pop || pop->IsPopped(); });
  _popcornShot = static_cast<int>(left.begin() - _popcorn.begin());
  return ListLength() - _popcornShot;
}

}  // namespace brisquel

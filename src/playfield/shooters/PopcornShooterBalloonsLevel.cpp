/*
 * Launches the level's listed pops and its event pops, with separate throws for balloons. Both
 * paths send balloons through ShootBalloonPop, which notes the side left free for the next event
 * balloon. Plain pops leave that side unchanged.
 */
#include "playfield/shooters/PopcornShooterBalloonsLevel.h"

#include "playfield/PopcornGameplayPool.h"
#include "playfield/pops/BalloonPop.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {
namespace {

// Here heavy armour flies as high as a plain pop.
throws::Force GetTriggerPopForces(std::string_view popCode) {
  const bool heavy = popCode == pop_code::kArmoredHeavy || popCode == pop_code::kArmoredPanzer;
  return heavy ? throws::kUsualLift : throws::TriggerLift(popCode);
}

}  // namespace

void PopcornShooterBalloonsLevel::LaunchNext() {
  const Handle<PopcornBase> pop = TakeNext();
  const auto balloon = pop.As<BalloonPop>();
  if (!balloon) return pop->Launch(throws::Classic());
  // Subscribed before the launch, so no release can be missed. The balloon's own handle is bound
  // as the entry to look for in the list.
  balloon->Released().Add(this, &PopcornShooterBalloonsLevel::ReplaceInList, pop);
  ShootBalloonPop(*balloon, throws::Balloon());
}

void PopcornShooterBalloonsLevel::ShootTriggerPops(std::string_view popCode) {
  const Handle<PopcornBase> pop = PopcornGameplayPool::CreatePop(popCode);
  const throws::Force lift = GetTriggerPopForces(popCode);
  if (!throws::IsBalloon(popCode)) return pop->Launch(throws::Event(lift));
  // The side is read here, before ShootBalloonPop overwrites it.
  ShootBalloonPop(*pop, throws::EventBalloon(_xBalloonFactor, lift));
}

void PopcornShooterBalloonsLevel::ShootBalloonPop(PopcornBase& balloon, const Throw& how) {
  // A balloon at x 2 makes the next side Left; one at -2, or exactly in the middle, makes it
  // Right.
  _xBalloonFactor = how.position.x > 0 ? throws::Side::Left : throws::Side::Right;
  balloon.Launch(how);
}

void PopcornShooterBalloonsLevel::ReplaceInList(const Handle<PopcornBase>& balloon,
                                                const Handle<PopcornBase>& released) {
  // Keeps the entry's place, so the order of the list survives. If the balloon is not in it,
  // nothing changes.
  std::ranges::replace(_popcorn, balloon, released);
}

}  // namespace brisquel

/*
 * Picks a basket at random and drops a pop out of it. List pops go through a routine that waits
 * while the lights and the bump play; thorns and intimidation pops fall at once. The baskets are
 * looked up in SetLevelParameters, so that must run before the first launch.
 */
#include "playfield/shooters/PopcornShooterWaterfallLevel.h"

#include "engine/base/Random.h"

namespace brisquel {
namespace {

constexpr std::array<float, WaterfallEffect::kBaskets> kBasketX = {-4.06f, -1.35f, 1.35f, 4.06f};
constexpr float kBelowBasket = 4.1f;
constexpr float kInBasket = 5.9f;
constexpr float kDropGravity = 0.65f;
constexpr throws::Force kPopDrop{400, 550};
constexpr throws::Force kThornDrop{350, 500};
constexpr throws::Force kPowerLift{850, 1199};
constexpr float kLightsSeconds = 0.5f;
constexpr float kBumpSeconds = 0.12f;

Throw Drop(int basket, float height, throws::Force force) {
  return {{kBasketX.at(basket), height}, {0, -force.Draw()}, kDropGravity};
}

}  // namespace

void PopcornShooterWaterfallLevel::SetLevelParameters(const rules::LevelParameters& parameters) {
  PopcornShooterBase::SetLevelParameters(parameters);
  _basketsController = Node::Named("WaterfallEffect")->Get<WaterfallEffect>();
}

void PopcornShooterWaterfallLevel::AdjustShootTime() {
  if (IsAtHalf()) SpeedUp();
}

int PopcornShooterWaterfallLevel::AnnounceBasket() const {
  const int basket = Random::Int(0, WaterfallEffect::kBaskets - 1);
  _basketsController->PlayBasketLightsAnim(basket);
  return basket;
}

// The handle is taken by value, since the routine outlives the call that starts it. The list's
// count has moved past this pop 0.62 seconds before it falls. If the routine is stopped in that
// time, ReorderPopsList still finds the pop unpopped and keeps it among those left.
Routine PopcornShooterWaterfallLevel::ShootPopDelayed(Handle<PopcornBase> pop) {
  const int basket = AnnounceBasket();
  co_await Seconds(kLightsSeconds);
  _basketsController->PlayBasketBumpAnim(basket);
  co_await Seconds(kBumpSeconds);
  _basketsController->ShowCloudPoof(basket);
  pop->Launch(Drop(basket, kBelowBasket, kPopDrop));
}

void PopcornShooterWaterfallLevel::LaunchPower(PopcornBase& pop) {
  pop.Launch(throws::FromHalf(AlternatingSide(), kPowerLift));
}

void PopcornShooterWaterfallLevel::LaunchThorn(PopcornBase& pop) {
  // With no wait after the lights, the thorn starts higher than a list pop, at 5.9 instead of 4.1.
  pop.Launch(Drop(AnnounceBasket(), kInBasket, kThornDrop));
}

void PopcornShooterWaterfallLevel::LaunchIntimidationPop(PopcornBase& pop, throws::Side) {
  pop.Launch(Drop(AnnounceBasket(), kInBasket, kPopDrop));
}

}  // namespace brisquel

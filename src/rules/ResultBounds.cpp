/*
 * Works out upper bounds on what a level or an endless run can yield, from its time, lives and
 * pops. The two MostOf functions build the same three totals, which WithPops can fit to a known
 * pop count and MostTimesWon turns into a limit for a medal. Time intervals are counted with one
 * extra, so the bounds err on the high side.
 */
#include "rules/ResultBounds.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "rules/GameplayLevelsManager.h"
#include "rules/ShooterPace.h"

namespace brisquel::rules::result_bounds {
namespace {

constexpr std::string_view kBurstMedal = "PM";
constexpr std::string_view kStreakMedal = "CS";
constexpr std::string_view kDodgeMedal = "PD1";

// The n of a code such as "PM12", or 0.
int64_t MedalNumber(std::string_view medal, std::string_view prefix) {
  if (!medal.starts_with(prefix)) return 0;
  const std::string_view digits = medal.substr(prefix.size());
  int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole rest must be a positive number, so "PM12x", "PM0" and "PM-3" give 0.
  return error == std::errc() && end == digits.data() + digits.size() && number > 0 ? number : 0;
}

int64_t Intimidations(int lives) {
  return std::max(lives, 0) / kThornsPerIntimidation;
}

}  // namespace

bool HasTriggerEvents(const std::string& levelType, int difficulty) {
  using namespace level_type;
  return difficulty > 0 && (levelType == kClassic || levelType == kLimitsRemoval || levelType == kBalloons);
}

MostOfPlay MostOfLevel(const LevelPlay& play) {
  // The extra one lets an event fall in the first seconds. With 95 seconds, 3 lives and a list of
  // 100 pops with 10 balloons: 10 events, 1 intimidation, 165 pops, 175 streak pops, 11 dodges.
  const int64_t events = play.hasEvents ? std::max<int64_t>(play.seconds, 0) / kLevelEventInterval + 1 : 0;
  const int64_t intimidations = Intimidations(play.lives);
  // A balloon of the list is not popped for points itself, but the pop that it releases is.
  const int64_t pops = play.listPops + intimidations * kIntimidationPops + events * kMostStreakPopsPerEvent;
  return {pops, pops + play.balloons, events + intimidations};
}

MostOfPlay MostOfEndlessRun(int lives, int64_t seconds) {
  const auto elapsed = static_cast<double>(std::max<int64_t>(seconds, 0));
  const auto launches = static_cast<int64_t>(elapsed / shooter_pace::LeastEndlessShootingTimeout()) + 1;
  // Balloons count on top of the launches for the pop each releases, and once more in the streak
  // total for themselves.
  const int64_t balloons = launches / kLeastLaunchesPerBalloon + 1;
  const int64_t events = std::max<int64_t>(seconds, 0) / kLeastEndlessEventInterval + 1;
  const int64_t intimidations = Intimidations(lives);
  const int64_t pops =
      launches + balloons + events * kMostStreakPopsPerEvent + intimidations * kMostEndlessIntimidationPops;
  return {pops, pops + balloons, events + intimidations};
}

MostOfPlay WithPops(const MostOfPlay& most, int64_t pops) {
  // Keeps the balloon count, the difference of the two totals: 165 and 175 become 120 and 130.
  return {pops, pops + (most.streakPops - most.pops), most.dodges};
}

int IntBound(int64_t bound) {
  return static_cast<int>(std::clamp<int64_t>(bound, 0, std::numeric_limits<int>::max()));
}

int64_t MostTimesWon(std::string_view medal, const MostOfPlay& most) {
  if (medal == kDodgeMedal) return most.dodges;
  // A 0 from MedalNumber skips the division; 165 pops allow "PM12" 13 times.
  if (const int64_t burst = MedalNumber(medal, kBurstMedal)) return most.pops / burst;
  if (const int64_t streak = MedalNumber(medal, kStreakMedal)) return most.streakPops / streak;
  return 0;
}

}  // namespace brisquel::rules::result_bounds

#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// The most that one play can give. The server refuses a result beyond it, and so must never refuse one that a play
// reaches: the figures below are the ones that the shooters, trigger events and powers play by.
namespace brisquel::rules::result_bounds {

// An intimidation launches its pops one in each interval: so many in a level, and at most so many in a run.
inline constexpr int kIntimidationPops = 15;
inline constexpr int kMostEndlessIntimidationPops = 15;
inline constexpr float kIntimidationInterval = 0.35f;
// Two thorns tapped in a row start one, and each thorn tapped costs a life.
inline constexpr int kThornsPerIntimidation = 2;

// A trigger event is rolled at most once in so many seconds of game time, which never runs ahead of the clock.
inline constexpr int kLevelEventInterval = 10;
inline constexpr int kLeastEndlessEventInterval = 5;
// The pops of one event that lengthen a streak: armoured pops, balloons and the pops that balloons release.
inline constexpr int kMostStreakPopsPerEvent = 5;
// The endless shooter rolls for a balloon after so many launches at the least.
inline constexpr int kLeastLaunchesPerBalloon = 5;

// Adventure levels of these types have trigger events, except on the first difficulty.
bool HasTriggerEvents(const std::string& levelType, int difficulty);

struct MostOfPlay {
  int64_t pops;        // Popped for points.
  int64_t streakPops;  // Those and the balloons, which lengthen a streak too.
  int64_t dodges;      // Trigger modes, each of which may end in a perfect dodge.

  bool operator==(const MostOfPlay&) const = default;
};

struct LevelPlay {
  int listPops;  // Its balloons included.
  int balloons;
  bool hasEvents;
  int lives;        // All that the play can lose: its lives, again after a continue, and an extra life.
  int64_t seconds;  // Since the start request.
};
MostOfPlay MostOfLevel(const LevelPlay& play);

// The game's bot, quicker than any player, has kept a run going for 38 minutes at most. A result that comes later than
// this, with room for a luckier run and a slow reply, has waited for its score rather than played for it.
inline constexpr int64_t kLongestEndlessRunSeconds = 60 * 60;
// What game and server count of a run that has gone on so long since its start.
inline constexpr int64_t EndlessRunSeconds(int64_t sinceStart) {
  return std::clamp<int64_t>(sinceStart, 0, kLongestEndlessRunSeconds);
}

MostOfPlay MostOfEndlessRun(int lives, int64_t seconds);
// The same run once it is known to have popped so many.
MostOfPlay WithPops(const MostOfPlay& most, int64_t pops);

// A bound as a field's int.
int IntBound(int64_t bound);

// Of a medal: "PM" and a burst of pops, "CS" and a streak, "PD1" a perfect dodge. None of another code.
int64_t MostTimesWon(std::string_view medal, const MostOfPlay& most);

}  // namespace brisquel::rules::result_bounds

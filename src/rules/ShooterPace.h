#pragma once

#include <array>

#include "rules/GameplayLevelsManager.h"
#include "rules/LevelId.h"

// How fast the adventure's shooters put the level's pops into play. The shooters take their pace from here, and the
// server the least time in which a level can be played.
namespace brisquel::rules::shooter_pace {

// Each launch waits the shooting timeout plus a jitter drawn between these.
inline constexpr float kLeastJitter = -0.15f;
inline constexpr float kMostJitter = 0.1f;
// The classic shooter keeps a steadier beat.
inline constexpr float kClassicLeastJitter = -0.06f;
inline constexpr float kClassicMostJitter = 0.04f;

// What the timeout loses when half the list is out.
inline constexpr float kHalfwaySpeedUp = 0.08f;
inline constexpr float kClassicHalfwayFactor = 0.95f;
// A continue launches the pops that are left again, so the classic and waterfall shooters may pass the half twice.
inline constexpr int kMostHalfwayPasses = 2;

// A limits-removal shooter speeds up by a step once more than each share of the pops is out.
inline constexpr std::array kLimitsRemovalStepPercents = {10, 20, 25, 30, 40, 55};

// The shortest wait between two launches that the level's shooter can reach, in seconds of game time.
float LeastShootingTimeout(LevelId level);

// The endless shooter starts at this timeout, and each of its first waves takes a step off it.
inline constexpr float kEndlessFirstTimeout = 1;
inline constexpr int kEndlessQuickeningWaves = 10;
inline constexpr float kEndlessQuickeningPerWave = 0.05f;
float LeastEndlessShootingTimeout();

// A play of the level lasts at least this long from its start request: every pop of its list must be launched
// before the level is won. Only this share of the least launch pace is counted, and nothing of the countdown.
inline constexpr float kCountedShareOfPace = 0.9f;
int ShortestPlaySeconds(LevelId level, int popsCount);

}  // namespace brisquel::rules::shooter_pace

#pragma once

#include <cstdint>

namespace brisquel {

constexpr int kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

// Game time follows the time scale; real time does not. Both stand still within a frame.
class Time {
 public:
  static float Delta();
  static float RealDelta();
  static double Now();
  static double RealNow();
  static int64_t Frame();

  static float Scale();
  // Takes effect from the next frame.
  static void SetScale(float scale);

  static void BeginFrame(float seconds);
};

}  // namespace brisquel

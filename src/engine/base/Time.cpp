/*
 * Keeps a scaled and a real clock in one shared state. BeginFrame moves both on, and the readers
 * return what it stored.
 */
#include "engine/base/Time.h"

#include <algorithm>

#include "engine/base/Shared.h"

namespace brisquel {
namespace {

constexpr float kLongestFrame = 1.0f / 3;

struct TimeState {
  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  int64_t frame = 0;
};

}  // namespace

float Time::Delta() {
  return Shared<TimeState>().delta;
}
float Time::RealDelta() {
  return Shared<TimeState>().realDelta;
}
double Time::Now() {
  return Shared<TimeState>().now;
}
double Time::RealNow() {
  return Shared<TimeState>().realNow;
}
int64_t Time::Frame() {
  return Shared<TimeState>().frame;
}
float Time::Scale() {
  return Shared<TimeState>().scale;
}
void Time::SetScale(float scale) {
  // A negative scale counts as 0, so scaling can stop game time but not reverse it.
  Shared<TimeState>().scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float seconds) {
  auto& time = Shared<TimeState>();
  // The cap holds for both clocks, so real time also falls behind after a stall: a frame of 2
  // seconds at scale 0.5 adds 1/3 to realNow and 1/6 to now.
  time.realDelta = std::min(seconds, kLongestFrame);
  time.delta = time.realDelta * time.scale;
  time.realNow += time.realDelta;
  time.now += time.delta;
  ++time.frame;
}

}  // namespace brisquel

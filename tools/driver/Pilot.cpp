#include "driver/Pilot.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"

namespace brisquel {
namespace {

// Texts change far more slowly than frames pass.
constexpr int kFramesBetweenTextChecks = 5;

int FramesIn(float seconds) {
  return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

}  // namespace

void Pilot::Step() {
  AdvanceFrame();
  if (!_errorsAllowed && !_errors.empty()) Fail("error: " + std::exchange(_errors, {}).front());
  if (Time::Frame() % kFramesBetweenTextChecks == 0) CheckTexts();
}

void Pilot::Run(float seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) Step();
}

void Pilot::WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience) {
  for (int framesLeft = FramesIn(patience); !condition(); --framesLeft) {
    if (framesLeft == 0) Fail(fmt::format("gave up waiting for {}", what));
    Step();
  }
}

void Pilot::WaitFor(std::string_view name, float patience) {
  const auto arrived = [&] { return IsShown(name) || (Scenes::Current() == name && !Scenes::IsLoading()); };
  WaitUntil(arrived, fmt::format("\"{}\"", name), patience);
}

void Pilot::WaitUntilGone(std::string_view name, float patience) {
  WaitUntil([&] { return !IsShown(name); }, fmt::format("\"{}\" to go", name), patience);
}

void Pilot::WaitForText(std::string_view text, float patience) {
  WaitUntil([&] { return ShowsText(text); }, fmt::format("the text \"{}\"", text), patience);
}

std::vector<std::string> Pilot::ErrorsDuring(const std::function<void()>& action) {
  _errorsAllowed = true;
  action();
  _errorsAllowed = false;
  return std::exchange(_errors, {});
}

void Pilot::Fail(std::string_view problem) const {
  throw DriveFailure(fmt::format("{}\nOn the screen:\n{}Failed: {}", problem, Tree(), problem));
}

void Pilot::WatchLog() {
  Log::Listen([this](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) NoteError(entry.message + '\n' + entry.stack);
  });
}

}  // namespace brisquel

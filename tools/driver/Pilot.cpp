#include "driver/Pilot.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"

namespace brisquel {
namespace {

// Texts change far more slowly than frames pass.
constexpr int kFramesBetweenTextChecks = 5;
// Enough to tell a file that kept failing from one failure that a retry mended.
constexpr size_t kFailedRequestsKept = 8;

// Its path without the query, which holds a cipher text, what came of it, and when in seconds of the wall clock since
// the game started, since one frame may wait minutes for a slow reply.
std::string FailedRequest(const std::string& url, const HttpResponse& response,
                          std::chrono::steady_clock::time_point start) {
  const std::chrono::duration<double> since = std::chrono::steady_clock::now() - start;
  return fmt::format("{} after {:.1f} s: status {}, {} bytes, {}", url.substr(0, url.find('?')), since.count(),
                     response.status, response.body.size(), response.error);
}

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
  const std::string requests =
      _failedRequests.empty() ? "" : fmt::format("Requests that failed:\n{}\n", fmt::join(_failedRequests, "\n"));
  throw DriveFailure(fmt::format("{}\nOn the screen:\n{}{}Failed: {}", problem, Tree(), requests, problem));
}

void Pilot::WatchLog() {
  Log::Listen([this](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) NoteError(entry.message + '\n' + entry.stack);
  });
  _failedRequests.clear();
  Http::Watch([this, start = std::chrono::steady_clock::now()](const std::string& url, const HttpResponse& response) {
    if (response.IsGood()) return;
    _failedRequests.push_back(FailedRequest(url, response, start));
    if (_failedRequests.size() > kFailedRequestsKept) _failedRequests.pop_front();
  });
}

}  // namespace brisquel

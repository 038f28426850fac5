/*
 * Runs queued HTTP requests through one curl multi handle on the caller's thread, so nothing moves
 * unless Add, Poll or CarryOn is called. A job is queued by Add, started, driven by Advance until
 * curl reports it done, and then handed to its callback by DeliverNext. Advance only marks
 * exchanges as finished, so callbacks run outside curl's own calls. The pace decides whether Poll
 * spends a short budget or works the queue off one job at a time.
 */
#include "engine/net/HttpClient.h"

#include <thread>

#include <curl/curl.h>

#include "engine/base/Log.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

// How long a frame may go on following a chain of requests.
constexpr auto kChainBudget = 8ms;
// Caps a single wait in lockstep, so that Advance soon looks again at a paused reply, which may
// bring no socket event.
constexpr auto kLongestSleep = 100ms;
constexpr long kKeptConnections = 4;

}  // namespace

HttpClient::~HttpClient() {
  // Each exchange detaches its easy handle from _multi as it is destroyed, so the jobs must go
  // before the multi handle.
  _jobs.clear();
  if (_multi) curl_multi_cleanup(_multi);
}

void HttpClient::Add(HttpRequest request, Http::Callback onFinished) {
  _jobs.emplace_back(std::move(request), std::move(onFinished));
  if (pace != Http::Pace::Free || IsHeld(_jobs.back())) return;
  // Sent now, so that the reply can be there by the next frame.
  Start(_jobs.back().exchange);
  Advance();
}

void HttpClient::Poll() {
  if (IsIdle()) return;
  // The pace is read again on the next line, so a callback that switches to lockstep here has the
  // rest worked off in the same call.
  if (pace == Http::Pace::Free) PollWithinBudget();
  if (pace == Http::Pace::Lockstep) PollUntilIdle();
}

// Moves traffic for the whole span but delivers nothing: finished replies stay queued for a later
// Poll.
void HttpClient::CarryOn(std::chrono::milliseconds span) {
  const auto end = Stopwatch::now() + span;
  if (IsInFlight()) Advance();
  while (IsInFlight() && Stopwatch::now() < end) {
    // Rounding up turns a remaining 0.4 ms into 1 ms; rounding down would give 0 and make the loop
    // spin.
    AwaitTraffic(std::chrono::ceil<std::chrono::milliseconds>(end - Stopwatch::now()));
  }
  // Once every reply has come, or none was sent, there is nothing to wait on but the time.
  std::this_thread::sleep_until(end);
}

bool HttpClient::IsInFlight() const {
  return std::ranges::any_of(_jobs,
                             [](const Job& job) { return job.exchange.IsStarted() && !job.exchange.IsFinished(); });
}

void HttpClient::PollWithinBudget() {
  const auto deadline = Stopwatch::now() + kChainBudget;
  for (Job& job : _jobs) {
    if (!IsHeld(job)) Start(job.exchange);
  }
  Advance();
  // A frame waits only once a reply has come, since another is then likely to follow.
  if (!DeliverNext()) return;
  while (!IsIdle() && Stopwatch::now() < deadline) {
    if (DeliverNext()) continue;
    AwaitTraffic(std::chrono::ceil<std::chrono::milliseconds>(deadline - Stopwatch::now()));
  }
}

void HttpClient::PollUntilIdle() {
  // The pace and the queue are read afresh on each turn, since a callback may change both.
  while (pace == Http::Pace::Lockstep) {
    const auto next = std::ranges::find_if(_jobs, [this](const Job& job) { return !IsHeld(job); });
    if (next == _jobs.end()) return;
    Start(next->exchange);
    Advance();
    while (!DeliverNext()) AwaitTraffic(kLongestSleep);
  }
}

void HttpClient::Start(HttpExchange& exchange) {
  if (exchange.IsStarted()) return;
  if (!_multi) {
    _multi = curl_multi_init();
    curl_multi_setopt(_multi, CURLMOPT_MAXCONNECTS, kKeptConnections);
  }
  exchange.Start(_multi, faultOf ? faultOf(exchange.Url()) : Http::Fault::None, receiveRate);
}

void HttpClient::Advance() {
  // Paused replies go on first, so that the perform below already carries their traffic.
  for (Job& job : _jobs) job.exchange.KeepPace();
  int count = 0;
  curl_multi_perform(_multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
    if (message->msg == CURLMSG_DONE) HttpExchange::Of(message->easy_handle).Finish(message->data.result);
  }
}

void HttpClient::AwaitTraffic(std::chrono::milliseconds limit) {
  // The clock may pass the deadline between the caller's check and its subtraction, and curl
  // refuses a negative timeout.
  curl_multi_poll(_multi, nullptr, 0, static_cast<int>(std::max(limit, 0ms).count()), nullptr);
  Advance();
}

bool HttpClient::DeliverNext() {
  const auto job = std::ranges::find_if(_jobs, [](const Job& each) { return each.exchange.IsFinished(); });
  if (job == _jobs.end()) return false;
  const HttpResponse response = job->exchange.TakeResponse();
  if (watcher) Guarded([&] { watcher(job->exchange.Url(), response); });
  // The callback is moved out and the job erased before the call, so a callback that adds requests
  // or polls again cannot meet this job a second time.
  const Http::Callback onFinished = std::move(job->onFinished);
  _jobs.erase(job);
  Guarded([&] { onFinished(response); });
  return true;
}

}  // namespace brisquel

/*
 * Declares the queue of HTTP jobs and the settings that steer it. The public fields are read while
 * requests run, so a change to the pace or the hooks acts on jobs already queued. A fault and a
 * receive rate, however, are fixed for an exchange when it starts.
 */
#pragma once

#include <list>

#include "engine/net/Http.h"
#include "engine/net/HttpExchange.h"

namespace brisquel {

// The requests in flight and the connections that they share. Game code uses Http.
class HttpClient {
 public:
  HttpClient() = default;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  void Add(HttpRequest request, Http::Callback onFinished);
  bool IsIdle() const { return _jobs.empty(); }
  void Poll();
  void CarryOn(std::chrono::milliseconds span);

  Http::Pace pace = Http::Pace::Free;
  std::function<Http::Fault(const std::string&)> faultOf;
  // Asked again on each pass until the job starts; a job that has started can no longer be held.
  std::function<bool(const std::string&)> holds;
  std::function<void(const std::string&, const HttpResponse&)> watcher;
  long receiveRate = 0;
  size_t bytesTaken = 0;

 private:
  struct Job {
    Job(HttpRequest request, Http::Callback callback) : exchange(std::move(request)), onFinished(std::move(callback)) {}

    HttpExchange exchange;
    Http::Callback onFinished;
  };

  bool IsInFlight() const;
  bool IsHeld(const Job& job) const { return holds && !job.exchange.IsStarted() && holds(job.exchange.Url()); }
  void PollWithinBudget();
  void PollUntilIdle();
  void Start(HttpExchange& exchange);
  void Advance();
  void AwaitTraffic(std::chrono::milliseconds limit);
  // False when none had finished.
  bool DeliverNext();

  void* _multi = nullptr;
  // A list keeps each job at a fixed address, which curl needs because its handles store pointers
  // to the exchange.
  std::list<Job> _jobs;
};

}  // namespace brisquel

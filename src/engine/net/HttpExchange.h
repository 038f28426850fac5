#pragma once

#include <optional>

#include "engine/net/Http.h"
#include "engine/net/ReceivePace.h"

namespace brisquel {

// One request and its reply, as libcurl carries them.
class HttpExchange {
 public:
  explicit HttpExchange(HttpRequest request) : _request(std::move(request)) {}
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;
  ~HttpExchange();

  static HttpExchange& Of(void* easyHandle);

  const std::string& Url() const { return _request.url; }
  bool IsStarted() const { return _multi != nullptr; }
  bool IsFinished() const { return _finished; }

  // A receive rate of 0 takes the reply as fast as it comes.
  void Start(void* multiHandle, Http::Fault fault, long receiveRate = 0);
  void Finish(int curlResult);
  // A paced exchange that has taken all that its link has brought goes on once the link has brought more.
  void KeepPace();
  // Stores a good download before giving the response.
  HttpResponse TakeResponse();

 private:
  void SetOptions();
  void SetHeaders();
  void Lose(std::string reason);
  static int BeforeSending(void* exchange, char*, char*, int, int);
  static size_t Receive(char* bytes, size_t, size_t count, void* exchange);

  HttpRequest _request;
  HttpResponse _response;
  Http::Fault _fault = Http::Fault::None;
  std::optional<ReceivePace> _pace;
  bool _paused = false;
  void* _multi = nullptr;
  void* _easy = nullptr;
  void* _headers = nullptr;
  bool _finished = false;
};

}  // namespace brisquel

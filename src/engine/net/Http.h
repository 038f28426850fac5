#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisquel {

struct HttpRequest {
  std::string url;
  // Names and values, sent as they are.
  std::vector<std::pair<std::string, std::string>> headers;
  // When given, it is the only check on the server, and nothing is sent unless it agrees. It receives the public key
  // of the server's certificate, as upper-case hexadecimal DER.
  std::function<bool(std::string_view publicKey)> acceptsServer;
  // When given, the body of a good reply replaces this file; any other outcome leaves the file as it was.
  std::filesystem::path downloadTo;
};

struct HttpResponse {
  // 0 when no reply began to arrive.
  int status = 0;
  bool isNetworkError = false;
  // The reply came whole, but the file that it was to replace found no room: asking again cannot help.
  bool isDiskFull = false;
  // Empty unless there was a network, HTTP or disk error.
  std::string error;
  std::string body;

  bool IsHttpError() const { return status >= 400; }
  bool IsGood() const { return !isNetworkError && !isDiskFull && status == 200; }
};

// GET requests over kept connections. Callbacks run on the main loop, and never from within Get.
class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  // A request made by a callback may be answered within the same frame, so a chain of them does not cost a frame each.
  static void Get(HttpRequest request, Callback onFinished);
  static bool IsIdle();
  // Engine::Step calls this.
  static void Poll();
  // For a paused game, which does not step: moves the requests already sent on for the span, waiting on their
  // sockets, and runs no callback. A reply that comes meanwhile is kept for the next Poll.
  static void CarryOn(std::chrono::milliseconds span);

  // The rest is for tests.
  enum class Pace {
    Free,
    // Each frame waits until nothing is in flight, and requests go one at a time: a run repeats exactly.
    Lockstep,
    // Requests wait unsent.
    Held
  };
  enum class Fault { None, RequestLost, ReplyLost };
  static void SetPace(Pace pace);
  // Asked once for each request, as it is sent.
  static void SetFaults(std::function<Fault(const std::string& url)> faultOf);
  // The requests that it picks wait unsent, whatever the pace, while the others go on.
  static void SetHolds(std::function<bool(const std::string& url)> holds);
  // Told of each reply, with its request's address, before its callback runs.
  static void Watch(std::function<void(const std::string& url, const HttpResponse& response)> watcher);
  // Each request started from now on takes at most so many bytes a second of its reply, as over a slow link; 0 is
  // as fast as they come.
  static void SetReceiveRate(long bytesPerSecond);
  // The bytes of replies taken from their sockets so far, by every request of this run.
  static size_t BytesTaken();
};

// The encoding of HTML forms: a space becomes "+", and all but letters, digits and -_.!*() become "%XX".
std::string UrlEncode(std::string_view text);

}  // namespace brisquel

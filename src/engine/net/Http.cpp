/*
 * Passes the calls of Http on to one shared HttpClient, made by whichever call comes first and
 * destroyed at teardown. The test settings live in that client too, so they do not outlast it.
 */
#include "engine/net/Http.h"

#include "engine/base/Shared.h"
#include "engine/net/HttpClient.h"

namespace brisquel {

void Http::Get(HttpRequest request, Callback onFinished) {
  Shared<HttpClient>().Add(std::move(request), std::move(onFinished));
}

bool Http::IsIdle() {
  return Shared<HttpClient>().IsIdle();
}
void Http::Poll() {
  Shared<HttpClient>().Poll();
}
void Http::CarryOn(std::chrono::milliseconds span) {
  Shared<HttpClient>().CarryOn(span);
}
void Http::SetPace(Pace pace) {
  Shared<HttpClient>().pace = pace;
}
void Http::SetFaults(std::function<Fault(const std::string&)> faultOf) {
  Shared<HttpClient>().faultOf = std::move(faultOf);
}
void Http::SetHolds(std::function<bool(const std::string&)> holds) {
  Shared<HttpClient>().holds = std::move(holds);
}
void Http::SetReceiveRate(long bytesPerSecond) {
  Shared<HttpClient>().receiveRate = bytesPerSecond;
}
size_t Http::BytesTaken() {
  return Shared<HttpClient>().bytesTaken;
}
void Http::Watch(std::function<void(const std::string&, const HttpResponse&)> watcher) {
  Shared<HttpClient>().watcher = std::move(watcher);
}

// Works on bytes, not letters, so a UTF-8 letter of two bytes becomes two escapes. "a b+" gives
// "a+b%2B": a plus sign is itself escaped, which keeps it apart from a space.
std::string UrlEncode(std::string_view text) {
  constexpr std::string_view kUnchanged = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!*()";
  std::string encoded;
  for (const char byte : text) {
    if (kUnchanged.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // Without the cast, a byte above 127 could be a negative char and print with a minus sign.
      encoded += byte == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace brisquel

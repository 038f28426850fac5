/*
 * Tells the time from a replaceable source and converts dates to and from text in UTC. Now and
 * UnixSeconds both ask the shared source, so replacing it moves them together.
 */
#include "engine/base/Clock.h"

#include <cmath>
#include <ctime>

#include "engine/base/Error.h"
#include "engine/base/Shared.h"

namespace brisquel {
namespace {

constexpr const char* kStoredForm = "%Y-%m-%d %H:%M:%S";

struct ClockState {
  Clock::Source source = Clock::SystemSource;
};

}  // namespace

double Clock::SystemSource() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
void Clock::SetSource(Source source) {
  Shared<ClockState>().source = std::move(source);
}
Date Clock::Now() {
  // Rounds down, where a cast would cut toward zero: -0.5 belongs to second -1, not 0.
  return FromUnixSeconds(static_cast<int64_t>(std::floor(UnixSeconds())));
}

double Clock::UnixSeconds() {
  return Shared<ClockState>().source();
}

std::string FormatDate(Date date) {
  return FormatDate(date, kStoredForm);
}

std::string FormatDate(Date date, const char* pattern) {
  const std::time_t seconds = ToUnixSeconds(date);
  std::tm fields{};
  if (!gmtime_r(&seconds, &fields)) throw Error("{} seconds is no date", seconds);
  char text[128];
  // strftime gives 0 when the result does not fit in the 128 bytes, and the text is then empty.
  return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::optional<Date> TryParseDate(std::string_view text) {
  const std::string terminated(text);
  std::tm fields{};
  const char* end = strptime(terminated.c_str(), kStoredForm, &fields);
  // The text must end where the pattern does: "2026-12-31 07:00:01Z" is refused for its last
  // letter.
  if (!end || *end) return std::nullopt;
  return FromUnixSeconds(timegm(&fields));
}

Date ParseDate(std::string_view text) {
  if (const auto date = TryParseDate(text)) return *date;
  throw Error("\"{}\" is not a date", text);
}

}  // namespace brisquel

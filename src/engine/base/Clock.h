#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel {

// An instant, in whole seconds of UTC.
using Date = std::chrono::sys_seconds;

// The calendar clock. Frames are timed by Time instead.
class Clock {
 public:
  // Gives Unix seconds. It may be called from any thread, since the in-process server shares it.
  using Source = std::function<int64_t()>;

  static int64_t SystemSource();
  static void SetSource(Source source);
  static Date Now();
};

constexpr Date FromUnixSeconds(int64_t seconds) {
  return Date(std::chrono::seconds(seconds));
}
constexpr int64_t ToUnixSeconds(Date date) {
  return date.time_since_epoch().count();
}
// Negative once the date has passed.
inline int64_t SecondsUntil(Date date) {
  return (date - Clock::Now()).count();
}

// The one form in which dates are stored: "2026-12-31 07:00:01".
std::string FormatDate(Date date);
// With a pattern of strftime.
std::string FormatDate(Date date, const char* pattern);
std::optional<Date> TryParseDate(std::string_view text);
// Throws when the text is no date.
Date ParseDate(std::string_view text);

}  // namespace brisquel

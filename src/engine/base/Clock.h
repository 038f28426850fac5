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
  // Gives Unix seconds with their fraction. It may be called from any thread, since the in-process server shares it.
  using Source = std::function<double()>;

  static double SystemSource();
  static void SetSource(Source source);
  // The second under way.
  static Date Now();
  // With the fraction of the second.
  static double UnixSeconds();
};

constexpr Date FromUnixSeconds(int64_t seconds) {
  return Date(std::chrono::seconds(seconds));
}
constexpr int64_t ToUnixSeconds(Date date) {
  return date.time_since_epoch().count();
}
// The whole seconds until the date, cut toward zero, so that less than a second to go counts as none. Negative once
// the date has passed.
inline int64_t SecondsUntil(Date date) {
  return static_cast<int64_t>(static_cast<double>(ToUnixSeconds(date)) - Clock::UnixSeconds());
}

// The one form in which dates are stored: "2026-12-31 07:00:01".
std::string FormatDate(Date date);
// With a pattern of strftime.
std::string FormatDate(Date date, const char* pattern);
std::optional<Date> TryParseDate(std::string_view text);
// Throws when the text is no date.
Date ParseDate(std::string_view text);

}  // namespace brisquel

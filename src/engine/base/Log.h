#pragma once

#include <functional>
#include <string>

namespace brisquel {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string stack;
};

// Main thread only.
class Log {
 public:
  static void Info(std::string message);
  static void Warning(std::string message);
  static void Error(std::string message);
  // Call from a catch block: reports what was caught.
  static void CaughtException();

  // While off, the three calls above are dropped. Uncaught errors are always reported.
  static void SetMessagesEnabled(bool enabled);
  static void Listen(std::function<void(const LogEntry&)> listener);
};

// Runs one handler. An error ends it and reaches the log, but not the caller.
template <class Handler>
void Guarded(Handler&& handler) {
  try {
    handler();
  } catch (...) {
    Log::CaughtException();
  }
}

}  // namespace brisquel

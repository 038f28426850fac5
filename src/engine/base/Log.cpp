/*
 * Turns reporting calls into entries and hands them to the registered listeners, with stderr as
 * the fallback. Messages pass a switch first, while caught exceptions go straight to delivery.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Shared.h"

namespace brisquel {
namespace {

struct LogState {
  bool messagesEnabled = true;
  bool delivering = false;
  std::vector<std::function<void(const LogEntry&)>> listeners;
};

void Deliver(const LogEntry& entry) {
  auto& state = Shared<LogState>();
  // A listener that fails must not report into itself.
  if (state.delivering || state.listeners.empty()) {
    // Reached with no listener, or when a listener itself logs: Info is dropped, and the rest goes
    // to stderr without its stack.
    if (entry.level != LogLevel::Info) fmt::print(stderr, "{}\n", entry.message);
    return;
  }
  state.delivering = true;
  // Walks a copy, since a listener may call Listen and reallocate the vector. Guarded keeps a
  // throw from skipping the reset of the flag below.
  for (const auto& listener : std::vector(state.listeners)) Guarded([&] { listener(entry); });
  state.delivering = false;
}

void Message(LogLevel level, std::string message) {
  if (Shared<LogState>().messagesEnabled) Deliver({level, std::move(message)});
}

}  // namespace

void Log::Info(std::string message) {
  Message(LogLevel::Info, std::move(message));
}
void Log::Warning(std::string message) {
  Message(LogLevel::Warning, std::move(message));
}
void Log::Error(std::string message) {
  Message(LogLevel::Error, std::move(message));
}

void Log::CaughtException() {
  try {
    // Rethrows the exception being handled, to sort it by type; with none being handled, this ends
    // the program.
    throw;
  } catch (const brisquel::Error& error) {
    Deliver({LogLevel::Exception, error.what(), error.Stack()});
  } catch (const std::exception& error) {
    Deliver({LogLevel::Exception, error.what()});
  } catch (...) {
    Deliver({LogLevel::Exception, "unknown error"});
  }
}

void Log::SetMessagesEnabled(bool enabled) {
  Shared<LogState>().messagesEnabled = enabled;
}

void Log::Listen(std::function<void(const LogEntry&)> listener) {
  Shared<LogState>().listeners.push_back(std::move(listener));
}

}  // namespace brisquel

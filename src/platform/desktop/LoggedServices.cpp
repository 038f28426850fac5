/*
 * Turns achievements and analytics events into single lines of text for NoteActivity. Event fields
 * are written as name=value pairs after the event's name.
 */
#include "platform/desktop/LoggedServices.h"

#include <fmt/format.h>

#include "engine/base/MainQueue.h"
#include "engine/base/Shared.h"
#include "platform/desktop/ActivityLog.h"

namespace brisquel {

void LoggedGameServices::UnlockAchievement(std::string_view name) {
  NoteActivity(fmt::format("achievement {}", name));
}

void LoggedAnalytics::AdComplete(const AdCompleteEvent& event) {
  auto line =
      fmt::format("ad-complete rewarded={} network={} placement={}", event.rewarded, event.network, event.placement);
  for (const auto& [name, value] : event.extras) line += fmt::format(" {}={}", name, value);
  NoteActivity(line);
}

void LoggedAnalytics::CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
  std::string line = name;
  // The map is sorted, so parameters b=2 and a=1 are written as " a=1 b=2" whatever order they
  // were added in.
  for (const auto& [parameter, value] : parameters) line += fmt::format(" {}={}", parameter, value);
  NoteActivity(line);
}

void LoggedAnalytics::FetchPrivacyUrl(std::function<void(const std::string&)> onFetched) {
  // Without an address the callback is never called, so callers should ask HasPrivacyPage first.
  // The address is copied into the posted task.
  if (!_privacyUrl.empty()) Shared<MainQueue>().Post([onFetched, url = _privacyUrl] { onFetched(url); });
}

}  // namespace brisquel

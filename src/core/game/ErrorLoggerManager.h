#pragma once

#include <filesystem>

#include "engine/base/Log.h"

namespace brisquel {

// Writes a report into the folder "Logs" for each error that reaches the log. Nothing is sent anywhere.
class ErrorLoggerManager {
 public:
  static void Install();
  // The first run makes it.
  static std::filesystem::path Folder();
  // A report that cannot be written is dropped.
  static void LogError(const LogEntry& entry);
};

}  // namespace brisquel

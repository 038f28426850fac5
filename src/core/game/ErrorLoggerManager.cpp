/*
 * Turns logged errors and exceptions into text files. Install subscribes LogError to the log; for
 * an entry of either level it gathers the message, the stack, the facts of the device and the
 * state of the game into one report, and writes that to the folder "Logs" under a name made of the
 * time and the user's id.
 */
#include "core/game/ErrorLoggerManager.h"

#include <cerrno>
#include <cstdio>

#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

namespace brisquel {
namespace {

std::string Report(const LogEntry& entry) {
  const DeviceFacts device = Platform::GetDevice().Facts();
  std::string report = fmt::format("BRISQUEL {}\n\n{}\n{}\n\n", device.platform, entry.message, entry.stack);
  const auto add = [&](std::string_view label, const auto& value) { report += fmt::format("{}:  {}\n", label, value); };
  add("Device Model", device.model);
  add("Device Name", device.name);
  add("Device Type", device.type);
  add("Device ID", device.id);
  add("Operating System", device.operatingSystem);
  add("System Memory Size", device.memoryMegabytes);
  add("Processor Count", device.processorCount);
  add("Processor Type", device.processor);
  add("Width", device.screenWidth);
  add("Height", device.screenHeight);
  add("DPI", device.dpi);
  add("FullScreen", device.fullScreen ? "True" : "False");
  add("Graphics Device Name", device.graphicsName);
  add("Graphics Device Vendor", device.graphicsVendor);
  add("Graphics Memory Size", device.graphicsMegabytes);
  add("Max Texture Size", device.maxTextureSize);
  add("Game State", ToString(GameManagerScript::Instance()._gameState));
  add("Active Scene", Scenes::Current());
  add("Engine Version", Engine::kVersion);
  return report;
}

// Beyond that many in one second, an error is a loop, and its reports would say nothing new.
constexpr int kMostReportsPerName = 100;

std::string FileStem() {
  const std::string user = GameSaveManager::LoadValueFromFile("UserData/UserID", "P000001");
  // The day comes first and the hour has no leading zero, as in 9-05-07, so sorting the files by
  // name does not put them in order of time.
  return fmt::format("{}_{}", FormatDate(Clock::Now(), "%d-%m-%y_%-H-%M-%S"), user);
}

// The first report of a second has the plain name; the later ones end "-2", "-3"...
std::filesystem::path FileName(const std::string& stem, int copy) {
  return ErrorLoggerManager::Folder() / (copy == 1 ? stem + ".txt" : fmt::format("{}-{}.txt", stem, copy));
}

}  // namespace

void ErrorLoggerManager::Install() {
  Log::Listen(LogError);
}

std::filesystem::path ErrorLoggerManager::Folder() {
  return Engine::DataFolder() / "Logs";
}

void ErrorLoggerManager::LogError(const LogEntry& entry) {
  if (entry.level != LogLevel::Error && entry.level != LogLevel::Exception) return;
  const std::string report = Report(entry);
  // Taken once, so that the tries below share one stem even if the second turns meanwhile.
  const std::string stem = FileStem();
  for (int copy = 1; copy <= kMostReportsPerName; ++copy) {
    // Made only if it is not there yet, so that no report replaces another.
    std::FILE* file = std::fopen(FileName(stem, copy).c_str(), "wx");
    // The name is taken, so the next copy is tried: where the plain name and "-2" exist, the
    // report goes to "-3". When all 100 are taken, the loop runs out and the report is dropped.
    if (!file && errno == EEXIST) continue;
    // Another failure, such as a missing folder, would meet the later names too, so the report is
    // given up without a log entry, which could lead back into this method.
    if (!file) return;
    std::fwrite(report.data(), 1, report.size(), file);
    std::fclose(file);
    return;
  }
}

}  // namespace brisquel

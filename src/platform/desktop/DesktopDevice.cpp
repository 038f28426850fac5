#include "platform/desktop/DesktopDevice.h"

#include <fstream>

#include <SDL.h>
#include <SDL_opengl.h>
#include <sys/utsname.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/desktop/ActivityLog.h"

namespace brisquel {
namespace {

constexpr char kUnknown[] = "n/a";

// The rest of the first line that begins with the label.
std::string SystemFact(const char* file, std::string_view label = "") {
  std::ifstream input(file);
  for (std::string line; std::getline(input, line);) {
    if (line.starts_with(label)) return std::string(Trim(line.substr(label.size())));
  }
  return kUnknown;
}

void AddScreenFacts(DeviceFacts& facts) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(0, &mode);
  facts.screenWidth = mode.w;
  facts.screenHeight = mode.h;
  SDL_GetDisplayDPI(0, nullptr, &facts.dpi, nullptr);

  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return;
  facts.fullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
  const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto getInteger = reinterpret_cast<decltype(&glGetIntegerv)>(SDL_GL_GetProcAddress("glGetIntegerv"));
  if (!getString || !getInteger || !getString(GL_RENDERER) || !getString(GL_VENDOR)) return;
  facts.graphicsName = reinterpret_cast<const char*>(getString(GL_RENDERER));
  facts.graphicsVendor = reinterpret_cast<const char*>(getString(GL_VENDOR));
  getInteger(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
}

}  // namespace

void DesktopDevice::OpenUrl(const std::string& url) {
  if (url.empty()) return;
  NoteActivity("open " + url);
  if (_opensBrowser && SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open " + url);
}

void DesktopDevice::KeepScreenAwake(bool awake) {
  awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

DeviceFacts DesktopDevice::Facts() const {
  utsname system{};
  uname(&system);
  DeviceFacts facts{.platform = SDL_GetPlatform(),
                    .model = SystemFact("/sys/class/dmi/id/product_name"),
                    .name = system.nodename,
                    .type = "Desktop",
                    // The machine's id is confidential, so only a hash of it is given.
                    .id = fmt::format("{:016x}", std::hash<std::string>()("brisquel" + SystemFact("/etc/machine-id"))),
                    .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
                    .memoryMegabytes = SDL_GetSystemRAM(),
                    .processorCount = SDL_GetCPUCount(),
                    .processor = SystemFact("/proc/cpuinfo", "model name\t:"),
                    .graphicsName = kUnknown,
                    .graphicsVendor = kUnknown};
  AddScreenFacts(facts);
  return facts;
}

}  // namespace brisquel

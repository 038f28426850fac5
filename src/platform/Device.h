#pragma once

#include <string>
#include <string_view>

namespace brisquel {

struct DeviceFacts {
  std::string platform;
  std::string model;
  std::string name;
  std::string type;
  std::string id;
  std::string operatingSystem;
  int memoryMegabytes = 0;
  int processorCount = 0;
  std::string processor;

  int screenWidth = 0;
  int screenHeight = 0;
  float dpi = 0;
  bool fullScreen = false;
  std::string graphicsName;
  std::string graphicsVendor;
  int graphicsMegabytes = 0;
  int maxTextureSize = 0;
};

class Device {
 public:
  static constexpr std::string_view kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

  virtual ~Device() = default;

  virtual bool HasPermission(std::string_view permission) const = 0;
  virtual void RequestPermission(std::string_view permission) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Vibrate() = 0;
  // False goes back to the system's sleep timeout.
  virtual void KeepScreenAwake(bool awake) = 0;
  virtual DeviceFacts Facts() const = 0;
};

}  // namespace brisquel

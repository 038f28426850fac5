#pragma once

#include "platform/Device.h"

namespace brisquel {

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(bool opensBrowser) : _opensBrowser(opensBrowser) {}

  // A desktop has no permissions to grant: the game does not start without a data folder that it can write.
  bool HasPermission(std::string_view) const override { return true; }
  void RequestPermission(std::string_view) override {}
  void OpenUrl(const std::string& url) override;
  // Nor has it a motor.
  void Vibrate() override {}
  void KeepScreenAwake(bool awake) override;
  DeviceFacts Facts() const override;

 private:
  bool _opensBrowser;
};

}  // namespace brisquel

#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace brisquel {

// A device that notes what is asked of it. It lasts until the game is relaunched.
struct TestDevice final : Device {
  static TestDevice& Install() { return Platform::Install<Device, TestDevice>(); }

  bool HasPermission(std::string_view) const override { return hasPermission; }
  void RequestPermission(std::string_view) override { ++permissionRequests; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Vibrate() override { ++vibrations; }
  void KeepScreenAwake(bool awake) override { keepsScreenAwake = awake; }
  DeviceFacts Facts() const override { return {}; }

  bool hasPermission = true;
  int permissionRequests = 0;
  int vibrations = 0;
  bool keepsScreenAwake = false;
  std::vector<std::string> openedUrls;
};

}  // namespace brisquel

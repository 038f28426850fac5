#pragma once

#include <atomic>
#include <optional>

#include <gmock/gmock.h>

#include "core/Settings.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "support/TemporaryFolder.h"

namespace brisquel {

// The core services on an empty screen, with a clock that stands still. An uncaught error fails the test.
class CoreTest : public testing::Test {
 protected:
  static constexpr char kClientId[] = "core-tests";

  ~CoreTest() override;

  // Also restarts, on the same data folder.
  void Boot(Settings settings = {});
  void Step(int frames = 1);
  void RunFor(float seconds);
  // Steps until it stands.
  void LoadScene(std::string_view name);
  // Through the real input path, once the screen has settled.
  void Tap(std::string_view path);
  // The messages of the modal alerts, lowest first.
  std::vector<std::string> Alerts() const;

  TemporaryFolder _folder;
  // 2027-01-15 08:00:00
  std::atomic<int64_t> _now = 1'800'000'000;
  std::vector<std::string> _errors;
  std::optional<Engine> _engine;
};

}  // namespace brisquel

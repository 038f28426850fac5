/*
 * Boots an engine with the desktop platform and the core services, and drives it frame by frame.
 * Waiting, loading and tapping all come down to Step. Boot's log listener gathers exceptions in
 * _errors, and the destructor fails the test if there are any.
 */
#include "core/CoreTest.h"

#include "core/CoreComponents.h"
#include "core/CoreServices.h"
#include "core/game/MainCanvas.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Disk.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopPlatform.h"
#include "server/ServerOptions.h"

namespace brisquel {

CoreTest::~CoreTest() {
  _engine.reset();
  EXPECT_THAT(_errors, testing::IsEmpty());
}

void CoreTest::Boot(Settings settings) {
  const auto build = server::ProgramFolder();
  // On a restart the old engine is gone before the new one opens the same data folder.
  _engine.reset();
  _engine.emplace(
      EngineOptions{.dataFolder = _folder.Path(),
                    .shippedBundleFolders = {build / "tests/core/content/shipped", build / "content/shipped"},
                    .clock = [this] { return _now.load(); }});
  Log::Listen([this](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) _errors.push_back(entry.message);
  });
  Shared<Disk>().SetFlushing(false);
  Http::SetPace(Http::Pace::Lockstep);
  RegisterPlatformComponents(Shared<ComponentRegistry>());
  RegisterCoreComponents(Shared<ComponentRegistry>());
  InstallDesktopPlatform();
  settings.webClientId = kClientId;
  StartCoreServices(std::move(settings));
  LoadScene("Blank");
  Step();
}

void CoreTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) _engine->Step();
}

void CoreTest::LoadScene(std::string_view name) {
  Scenes::Load(name);
  while (Scenes::IsLoading()) Step();
}

void CoreTest::RunFor(float seconds) {
  // Rounded to the nearest frame, so less than half a frame steps none.
  Step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void CoreTest::Tap(std::string_view path) {
  RunFor(0.5f);
  // Taken after the wait, so that a node which was still moving is hit where it came to rest.
  const Vec2 point = Node::Named(path)->WorldPosition();
  Input::Press(Input::kMouseFinger, point);
  Input::Release(Input::kMouseFinger, point);
  Step(4);
}

std::vector<std::string> CoreTest::Alerts() const {
  std::vector<std::string> messages;
  for (const auto& child : MainCanvas()->Children()) {
    if (child->Name() == "AlertPopupEX1") messages.push_back(child->Child<Text>("Message")->GetText());
  }
  return messages;
}

}  // namespace brisquel

#include "engine/Engine.h"

#include <csignal>

#include "engine/EngineComponents.h"
#include "engine/assets/Assets.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Memory.h"
#include "engine/base/Random.h"
#include "engine/base/Shared.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/TextField.h"

namespace brisquel {
namespace {

struct EngineState {
  std::filesystem::path dataFolder;
  bool quitting = false;
};

}  // namespace

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Engine::Engine(const EngineOptions& options) {
  Shared<EngineState>().dataFolder = options.dataFolder;
  // A file that would pass the size limit is then a write that fails for want of room, not the end of the process.
  std::signal(SIGXFSZ, SIG_IGN);
  Clock::SetSource(options.clock);
  Random::Seed(options.seed);
  for (const auto& folder : options.shippedBundleFolders) Assets::AddShippedFolder(folder);
  RegisterEngineComponents(Shared<ComponentRegistry>());
}

Engine::~Engine() {
  Shared<Stage>().ClearAll();
  Shared<Scheduler>().Clear();
  TearDownShared();
}

void Engine::Step(float seconds) {
  auto& stage = Shared<Stage>();
  Time::BeginFrame(seconds);
  // By now the old scene's nodes and the pictures drawn of them are gone.
  if (Scenes::SwitchFrame() + 1 == Time::Frame()) ReturnFreeMemory();
  Input::BeginFrame();
  stage.StartArrivals();

  Shared<MainQueue>().Drain();
  Http::Poll();
  Shared<Physics>().Advance(Time::Delta());
  Guarded(TextField::DispatchKeys);
  Shared<Pointer>().Dispatch();

  stage.Update();
  Shared<Scheduler>().Step();

  Guarded(Scenes::SwitchIfDue);
  stage.StartArrivals();
  stage.LateUpdate();
  stage.DestroyDoomed();
  Layout::SettleAll();
}

const std::filesystem::path& Engine::DataFolder() {
  return Shared<EngineState>().dataFolder;
}
void Engine::Quit() {
  Shared<EngineState>().quitting = true;
}
bool Engine::IsQuitting() {
  return Shared<EngineState>().quitting;
}

}  // namespace brisquel

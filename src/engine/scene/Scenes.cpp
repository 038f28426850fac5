/*
 * Switches scenes through one shared state. Load records a request; SwitchIfDue, run each frame,
 * reads its bundles in shares, builds the new tree, clears the old one, puts the new one on stage
 * and fires Loaded. A counter in the same state tells searches by name whether the scene may be
 * reached.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/base/Shared.h"
#include "engine/base/Time.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Stage.h"

namespace brisquel {
namespace {

constexpr std::string_view kSceneBundle = "scenes";

struct SceneAsset {
  static constexpr std::string_view kAssetKind = "scene";
  explicit SceneAsset(const Props& element) : entry(element) {}
  Props entry;
};

struct PendingScene {
  SceneAsset scene;
  std::vector<std::string> bundles;
  size_t read = 0;
  size_t readFrames = 0;
  int64_t requestFrame = 0;
};

struct SceneState {
  std::string current;
  int64_t switchFrame = -1;
  std::optional<PendingScene> next;
  Event<std::string> loaded;
  int outOfReach = 0;
};

// Reads this frame's share of the bundles. True when all were read before.
bool ReadBundles(PendingScene& pending) {
  const size_t left = pending.bundles.size() - pending.read;
  if (left == 0) return true;
  // A bundle that failed to open leaves the rest of its share to the frames after the last.
  const size_t framesLeft = pending.readFrames < Scenes::kReadFrames ? Scenes::kReadFrames - pending.readFrames : 1;
  ++pending.readFrames;
  // Rounded up: seven bundles over three frames go 3, 2, 2. The index moves on before Load runs,
  // so a bundle that throws is not tried again.
  for (size_t share = (left + framesLeft - 1) / framesLeft; share > 0; --share) {
    Assets::Load(pending.bundles[pending.read++]);
  }
  return false;
}

}  // namespace

void Scenes::Load(std::string_view name) {
  auto& state = Shared<SceneState>();
  // Looked up before the state changes, so an unknown name leaves an earlier request as it was.
  SceneAsset scene = Assets::Get<SceneAsset>(kSceneBundle, name);
  std::vector<std::string> bundles = scene.entry.NamedBundles();
  state.next = PendingScene{.scene = std::move(scene), .bundles = std::move(bundles), .requestFrame = Time::Frame()};
}

bool Scenes::IsLoading() {
  return Shared<SceneState>().next.has_value();
}
float Scenes::Progress() {
  const std::optional<PendingScene>& next = Shared<SceneState>().next;
  if (!next) return 1;
  // Avoids a division by zero below; with three of four bundles read the result is 0.675.
  if (next->bundles.empty()) return kReadProgress;
  return kReadProgress * static_cast<float>(next->read) / static_cast<float>(next->bundles.size());
}
Scenes::OutOfReach::OutOfReach() {
  // Counted, so that with nested guards the scene comes back into reach when the last one ends.
  ++Shared<SceneState>().outOfReach;
}
Scenes::OutOfReach::~OutOfReach() {
  --Shared<SceneState>().outOfReach;
}
bool Scenes::IsInReach() {
  return Shared<SceneState>().outOfReach == 0;
}

const std::string& Scenes::Current() {
  return Shared<SceneState>().current;
}
Event<std::string>& Scenes::Loaded() {
  return Shared<SceneState>().loaded;
}
int64_t Scenes::SwitchFrame() {
  return Shared<SceneState>().switchFrame;
}
Node& Scenes::Root() {
  return Shared<Stage>().Root();
}

void Scenes::SwitchIfDue() {
  auto& state = Shared<SceneState>();
  if (!state.next || state.next->requestFrame == Time::Frame()) return;
  if (!ReadBundles(*state.next)) return;

  // Built first, so that a scene that cannot be built leaves the old one standing.
  const auto scene = NodeBuilder::Build(std::exchange(state.next, {})->scene.entry, NodeBuilder::kScreenBox);
  // The request is already taken out: a failed build is not tried again next frame, and a Load
  // from a waking component stands.
  Shared<Stage>().ClearScene();
  // Set before the new components wake, so that their hooks already see the new name and frame.
  state.current = scene->Name();
  state.switchFrame = Time::Frame();
  NodeBuilder::PutOnStage(*scene);
  state.loaded.Fire(state.current);
}

}  // namespace brisquel

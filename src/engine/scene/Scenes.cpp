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

struct SceneState {
  std::string current;
  std::optional<SceneAsset> next;
  int64_t requestFrame = 0;
  Event<std::string> loaded;
};

}  // namespace

void Scenes::Load(std::string_view name) {
  auto& state = Shared<SceneState>();
  state.next = Assets::Get<SceneAsset>(kSceneBundle, name);
  state.requestFrame = Time::Frame();
}

bool Scenes::IsLoading() {
  return Shared<SceneState>().next.has_value();
}
const std::string& Scenes::Current() {
  return Shared<SceneState>().current;
}
Event<std::string>& Scenes::Loaded() {
  return Shared<SceneState>().loaded;
}
Node& Scenes::Root() {
  return Shared<Stage>().Root();
}

void Scenes::SwitchIfDue() {
  auto& state = Shared<SceneState>();
  if (!state.next || state.requestFrame == Time::Frame()) return;

  // Built first, so that a scene that cannot be built leaves the old one standing.
  const auto scene = NodeBuilder::Build(std::exchange(state.next, {})->entry, NodeBuilder::kScreenBox);
  Shared<Stage>().ClearScene();
  state.current = scene->Name();
  NodeBuilder::PutOnStage(*scene);
  state.loaded.Fire(state.current);
}

}  // namespace brisquel

#pragma once

#include "core/assets/AssetBundlesManager.h"
#include "core/link/LateReply.h"
#include "engine/scene/Node.h"

namespace brisquel {

inline constexpr char kMainCanvasName[] = "MainCanvas";

// The canvas under which every scene shows its popups. Throws when the scene has none, and to a reply whose own
// screen has gone, which must not draw on the one that took its place.
inline Handle<Node> MainCanvas() {
  if (LateReply::IsBeingApplied()) ThrowDeadHandle(typeid(Node));
  return Node::Named(kMainCanvasName);
}

// Makes a copy of a template on the main canvas, and gives it its controller.
template <class Controller>
Handle<Controller> OpenPopup(std::string_view bundle, std::string_view name) {
  return AssetBundlesManager::Instantiate(bundle, name, MainCanvas())->Add<Controller>();
}

}  // namespace brisquel

#pragma once

#include "core/assets/AssetBundlesManager.h"
#include "engine/scene/Node.h"

namespace brisquel {

inline constexpr char kMainCanvasName[] = "MainCanvas";

// The canvas under which every scene shows its popups. Throws when the scene has none.
inline Handle<Node> MainCanvas() {
  return Node::Named(kMainCanvasName);
}

// Makes a copy of a template on the main canvas, and gives it its controller.
template <class Controller>
Handle<Controller> OpenPopup(std::string_view bundle, std::string_view name) {
  return AssetBundlesManager::Instantiate(bundle, name, MainCanvas())->Add<Controller>();
}

}  // namespace brisquel

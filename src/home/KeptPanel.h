#pragma once

#include "core/assets/AssetBundlesManager.h"
#include "engine/scene/Node.h"

namespace brisquel {

// From the status bar, which is at the top, to the middle of the screen.
inline constexpr Vec2 kBelowStatusBar{0, -832};

// For a panel that is made at its first opening, and only hidden when it is closed.
inline void ShowKeptPanel(Handle<Node>& panel, std::string_view bundle, std::string_view name,
                          const Handle<Node>& parent, Vec2 position = {}) {
  if (!panel) panel = AssetBundlesManager::Instantiate(bundle, name, parent, position);
  panel->Show();
}

}  // namespace brisquel

#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace brisquel {

// Owns the tree, and gives its components their frames. Only the engine and its tools use it.
class Stage {
 public:
  Stage();

  Node& Root() { return *_root; }

  void Admit(Component& component);
  void Doom(Handle<Node> node, float delay);

  // Starts the components that began to run since the last call. They get frames from then on.
  void StartArrivals();
  void Update();
  void LateUpdate();
  void DestroyDoomed();

  // Destroys every top-level node that is not kept across scenes.
  void ClearScene();
  void ClearAll();

 private:
  struct DoomedNode {
    Handle<Node> node;
    double time;
  };

  void CallRunning(void (Component::*hook)());

  std::shared_ptr<Node> _root = std::make_shared<Node>();
  std::vector<std::shared_ptr<Component>> _arrivals;
  std::vector<std::shared_ptr<Component>> _players;
  std::vector<DoomedNode> _doomedNodes;
};

}  // namespace brisquel

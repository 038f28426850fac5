/*
 * Moves components through their life, frame by frame. Admit queues one, StartArrivals makes it a
 * player, Update and LateUpdate call the players that still run, and DestroyDoomed dismantles
 * nodes whose time has come, then drops players that stopped. The _onStage flag marks a component
 * as listed, which keeps Admit from queuing it twice.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace brisquel {

Stage::Stage() {
  _root->_active = true;
}

void Stage::Admit(Component& component) {
  if (std::exchange(component._onStage, true)) return;
  _arrivals.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Stage::Doom(Handle<Node> node, float delay) {
  _doomedNodes.push_back({std::move(node), Time::Now() + delay});
}

void Stage::StartArrivals() {
  while (!_arrivals.empty()) {
    // The list is taken out first, as a Start may admit more components; the outer loop starts
    // those in the same call.
    for (const auto& component : std::exchange(_arrivals, {})) {
      component->_onStage = component->_running;
      if (!component->_running) continue;
      _players.push_back(component);
      // Marked before the call, so that a component that stops and comes back is not started
      // twice.
      if (!std::exchange(component->_started, true)) Guarded([&] { component->Start(); });
    }
  }
}

void Stage::Update() {
  CallRunning(&Component::Update);
}
void Stage::LateUpdate() {
  CallRunning(&Component::LateUpdate);
}

void Stage::CallRunning(void (Component::*hook)()) {
  for (const auto& component : _players) {
    if (component->_running) Guarded([&] { (*component.*hook)(); });
  }
}

void Stage::DestroyDoomed() {
  for (const DoomedNode& doomed : std::exchange(_doomedNodes, {})) {
    if (!doomed.node) continue;
    if (doomed.time <= Time::Now()) {
      doomed.node->Dismantle();
    } else {
      _doomedNodes.push_back(doomed);
    }
  }
  // Clearing the flag lets Admit take a stopped component again.
  std::erase_if(_players, [](const auto& component) { return !(component->_onStage = component->_running); });
}

void Stage::ClearScene() {
  for (const Handle<Node>& node : _root->Children()) {
    if (node && !node->_kept) node->Dismantle();
  }
}

void Stage::ClearAll() {
  // The scene goes first, since its components may call the kept ones as they leave.
  ClearScene();
  while (!_root->_children.empty()) _root->_children.back()->Dismantle();
  _arrivals.clear();
  _players.clear();
}

}  // namespace brisquel

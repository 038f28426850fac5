#pragma once

#include <functional>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Node.h"

namespace brisquel {

class Props;

// Behaviour on a node. An error in a hook ends that call only.
class Component : public Object {
 public:
  const Handle<Node>& GetNode() const { return _node; }
  template <class T>
  Handle<T> Get() const {
    return _node->Get<T>();
  }
  template <class T = Node>
  Handle<T> Child(std::string_view path) const {
    return _node->Child<T>(path);
  }
  template <class T = Node>
  Handle<T> ChildAt(int index) const {
    return _node->ChildAt<T>(index);
  }
  // These act on the node.
  void SetShown(bool shown) const { _node->SetShown(shown); }
  void Show() const { _node->Show(); }
  void Hide() const { _node->Hide(); }
  void DestroyNode(float delay = 0) const { _node->Destroy(delay); }

  // A disabled component gets no frames; its routines go on.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Awake, enabled and on an active node.
  bool IsRunning() const { return _running; }

  // Runs at once up to its first wait, and ends when the node is hidden or destroyed. On an inactive node it never
  // runs.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  // A routine that waits for game seconds, then makes one call.
  template <class Owner>
  RoutineHandle After(float seconds, void (Owner::*method)()) {
    return After(seconds, MethodCall(static_cast<Owner*>(this), method));
  }
  RoutineHandle After(float seconds, std::function<void()> action);

 protected:
  // Reads the attributes of its element. The node is not in the scene yet, and has no children.
  virtual void Configure(const Props&) {}
  // Once, when first on an active node. Parents wake before their children.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, after everything made with it has woken, and before it is first updated or drawn.
  virtual void Start() {}
  // Every frame, from the one after it began to run.
  virtual void Update() {}
  // Every frame after all updates and routines, including the frame in which it began to run.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only if it woke.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class NodeBuilder;
  friend class Stage;

  void Refresh();
  void Dismantle();

  Handle<Node> _node;
  std::vector<RoutineHandle> _routines;
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  bool _running = false;
  bool _onStage = false;
};

}  // namespace brisquel

#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Stage.h"

namespace brisquel {
namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (IsDestroyed() || !_node || !_node->IsActive()) return {};
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  // Listed before it runs, since its first step may already hide the node.
  const auto task = Shared<Scheduler>().Add(std::move(routine), shared_from_this());
  _routines.emplace_back(task);
  task->Resume();
  return RoutineHandle(task);
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

// Any hook may show or hide the node again, so the state is read anew after each.
void Component::Refresh() {
  const auto isActive = [this] { return !IsDestroyed() && _node && _node->IsActive(); };
  if (!_awake && isActive()) {
    _awake = true;
    Guarded([this] { Awake(); });
  }
  if (!isActive()) StopAllRoutines();

  const bool running = _enabled && isActive();
  if (running == _running) return;
  _running = running;
  if (running) Shared<Stage>().Admit(*this);
  Guarded([this, running] { running ? OnEnable() : OnDisable(); });
}

void Component::Dismantle() {
  SetEnabled(false);
  if (_awake) Guarded([this] { OnDestroy(); });
  MarkDestroyed();
  Refresh();
}

}  // namespace brisquel

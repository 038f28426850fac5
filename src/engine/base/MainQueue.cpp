/*
 * Collects actions under a lock and runs them later in the order of posting.
 */
#include "engine/base/MainQueue.h"

#include "engine/base/Log.h"

namespace brisquel {

void MainQueue::Post(std::function<void()> action) const {
  const std::scoped_lock lock(_inbox->mutex);
  _inbox->actions.push_back(std::move(action));
}

void MainQueue::Drain() {
  std::vector<std::function<void()>> actions;
  {
    const std::scoped_lock lock(_inbox->mutex);
    // Empties the inbox, so that an action run after the unlock may Post without deadlock; what it
    // posts waits for the next Drain.
    actions.swap(_inbox->actions);
  }
  for (const auto& action : actions) Guarded(action);
}

}  // namespace brisquel

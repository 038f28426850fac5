#include "server/data/InTurn.h"

namespace brisquel::server {

void InTurn::lock() {
  std::unique_lock lock(_mutex);
  if (!_taken) {
    _taken = true;
    return;
  }
  Waiter waiter;
  _queue.push_back(&waiter);
  waiter.woken.wait(lock, [&waiter] { return waiter.served; });
}

// The next in the queue is given the turn at once, so that nobody can take it in between.
void InTurn::unlock() {
  const std::lock_guard lock(_mutex);
  if (_queue.empty()) {
    _taken = false;
    return;
  }
  Waiter* next = _queue.front();
  _queue.pop_front();
  next->served = true;
  next->woken.notify_one();
}

}  // namespace brisquel::server

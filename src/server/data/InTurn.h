#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace brisquel::server {

// A mutex that is handed to those who wait in the order they came. A plain one lets a newcomer take it ahead of those
// asleep on it, so that with many players a few wait for seconds while the rest are served at once.
class InTurn {
 public:
  void lock();
  void unlock();

 private:
  struct Waiter {
    std::condition_variable woken;
    bool served = false;
  };

  std::mutex _mutex;
  bool _taken = false;
  std::deque<Waiter*> _queue;
};

}  // namespace brisquel::server

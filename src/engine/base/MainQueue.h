#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace brisquel {

// Work for the main loop, which drains it once a frame. Take Shared<MainQueue>() on the main thread; a copy of it may
// then post from any thread, even after the game has gone.
class MainQueue {
 public:
  void Post(std::function<void()> action) const;
  void Drain();

 private:
  struct Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
  };

  std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
};

}  // namespace brisquel

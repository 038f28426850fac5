#pragma once

#include <chrono>
#include <cstdint>

namespace brisquel::server {

// What the kernel may hold to send one peer, fitted to the pace at which that peer takes it. Left to itself, Linux
// gives a loopback or a fast connection several MB at once, taken or not; each connection keeps that in the kernel's
// memory for as long as it is open, and a reader that takes nothing keeps it for as long as its reply waits. A reader
// that takes quickly, as the game does once a frame, still has the room that its link needs, and of it only a bounded
// part waits unsent, which is all that a reader that has paused holds.
class SendBuffer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit SendBuffer(int socket);
  // Given what the peer has taken so far.
  void Fit(uint64_t taken);

 private:
  struct Look {
    uint64_t read = 0;
    Clock::time_point at = Clock::now();
  };

  const int _socket;
  int _size;              // As given to the kernel, which doubles it for its own bookkeeping.
  Look _earlier, _later;  // The pace is counted from the earlier, a span or more ago once there has been one.
};

}  // namespace brisquel::server

#pragma once

#include <chrono>

namespace brisquel {

// Keeps the frame rate on the wall clock, whatever the display's is.
class FramePacer {
 public:
  // Gives the seconds that the frame stands for: exactly one frame's, unless the game has fallen behind.
  float WaitForFrame();

 private:
  std::chrono::steady_clock::time_point _due = std::chrono::steady_clock::now();
};

}  // namespace brisquel

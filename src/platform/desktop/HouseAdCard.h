#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brisquel {

// Counts down, then offers the reward. Closing it earlier gives nothing.
class HouseAdCard final : public Component {
 public:
  void Run(std::function<void()> onCompleted);
  void Close();

 private:
  Routine CountDown(std::function<void()> onCompleted);

  // Set once the countdown has run out.
  std::function<void()> _earned;
};

}  // namespace brisquel

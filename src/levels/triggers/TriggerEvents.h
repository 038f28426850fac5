#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisquel {

// A scripted burst of pops. Its recipe reads "counted pops,0;pop code,delay;pop code,delay...".
struct TriggerEvent {
  struct Launch {
    std::string popCode;
    // Seconds until the next launch.
    float delay;
  };

  static TriggerEvent Parse(std::string_view recipe);

  // Thorns and traps are not among them.
  int countedPops = 0;
  std::vector<Launch> launches;
  // The number of its "WavePopup".
  int eventDifficulty = 0;
};

// The events of one class, such as "E1" to "E3".
struct TriggerClass {
  int eventDifficulty;
  std::vector<std::string_view> recipes;
};

// The classes SE, E, M, D and SD, in rising difficulty.
using TriggerClasses = std::vector<TriggerClass>;
TriggerClasses ArmoredTriggerClasses();
TriggerClasses BalloonTriggerClasses();
// The armoured classes, and ED beyond them.
TriggerClasses EndlessTriggerClasses();

// The rates are each class's chance in percent. There is no event when the draw lies beyond their sum.
std::optional<TriggerEvent> RollTriggerEvent(const TriggerClasses& classes, const std::vector<int>& rates);

}  // namespace brisquel

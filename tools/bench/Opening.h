#pragma once

#include "bench/Bench.h"
#include "driver/Journey.h"

namespace brisquel {

constexpr double kOpeningBudget = 250;

// From the tap to the first picture of what it opens.
inline void ReportOpening(Journey& game, std::string_view figure, std::string_view button, std::string_view opened) {
  game.WaitUntil([&] { return game.CanTap(button); }, button);
  const double milliseconds = Milliseconds([&] {
    game.Tap(button);
    game.WaitFor(opened);
    game.Step();
  });
  ReportAtMost(figure, milliseconds, kOpeningBudget, "ms");
}

}  // namespace brisquel

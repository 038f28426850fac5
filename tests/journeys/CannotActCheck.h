#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "core/widgets/NotEnough.h"
#include "driver/Pilot.h"
#include "engine/ui/Button.h"

namespace brisquel {

// A control that cannot act now wears the kit's one "not enough" look while it cannot: its card dimmed and its number
// in pink, both together, and both lit again once it can. Its tap still says what is missing.
inline void ExpectCannotAct(Pilot& game, std::string_view card, std::string_view number, bool cannot) {
  game.Step();
  EXPECT_EQ(LooksNotEnough(game.Find(card)), cannot) << card << (cannot ? " looks as if it could act" : " looks spent");
  EXPECT_EQ(LooksNotEnough(game.Find(number)), cannot) << number << (cannot ? " is not in pink" : " is in pink");
}

// A button whose tap can only say why it cannot act now wears the disabled look while it cannot, and its own once it
// can.
inline void ExpectLooksDisabled(Pilot& game, std::string_view button, bool disabled) {
  game.Step();
  EXPECT_EQ(game.Find(button)->Get<Button>()->LooksDisabled(), disabled)
      << button << (disabled ? " looks as if it could act" : " looks disabled");
}

}  // namespace brisquel

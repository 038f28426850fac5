#pragma once

namespace brisquel::rules {

// The nearest whole number, a half going to the even neighbour. Held to the range of int.
int RoundHalfToEven(float value);

// The amount raised by a player's percent bonus, computed in single precision.
int WithPercentBonus(float amount, float percent);

}  // namespace brisquel::rules

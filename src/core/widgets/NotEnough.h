#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace brisquel {

// The look of what the player cannot pay for or has run out of. It is not the disabled look: such a control still
// answers a tap, and the tap says what is missing. Its number is written in this colour, and its card is dimmed.
inline constexpr Color kNotEnoughColor = Color::FromBytes(0xff, 0x6b, 0x86);
inline constexpr Color kNotEnoughCardTint = Color::Grey(0.6f);

// Writes a white number in the "not enough" colour, or in white again.
void ShowNotEnough(const Handle<Node>& number, bool notEnough);
// The same, and dims the card that the number stands on, or lights it again.
void ShowNotEnough(const Handle<Node>& card, const Handle<Node>& number, bool notEnough);

// Whether a card or a number wears the "not enough" look.
bool LooksNotEnough(const Handle<Node>& cardOrNumber);

}  // namespace brisquel

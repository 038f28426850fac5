#pragma once

#include "packer/sounds/Hearing.h"
#include "packer/sounds/Studio.h"
#include "packer/support/Element.h"

namespace brisquel::packer {

// Makes the layers of a <sound> and puts them together, in mono.
Wave Cook(const Studio& studio, const Element& sound);

// What an effect comes to, with the recipe's gain.
Standard EffectStandard(double gain);
// Trims an effect and brings it to the loudness that all effects share, plus `gain` decibels.
void MasterEffect(Wave& wave, double gain);

}  // namespace brisquel::packer

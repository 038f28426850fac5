#pragma once

#include "rules/Energy.h"

namespace brisquel::save {

// The meter and its tank as they were last saved, without what the time since has earned.
rules::Energy LoadEnergy();
void SaveEnergy(const rules::Energy& energy);

}  // namespace brisquel::save

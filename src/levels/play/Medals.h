#pragma once

#include <map>
#include <string>

#include "engine/base/Json.h"

namespace brisquel {

// How often each medal was won in a play, by its decoration code.
using Medals = std::map<std::string, int>;

// The list "Decorations" of a result.
Json MedalsToJson(const Medals& medals);
// Adds them to the player's totals; the caller syncs.
void SaveMedals(const Medals& medals);

}  // namespace brisquel

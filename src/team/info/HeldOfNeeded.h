/*
 * Joins a held and a needed amount with a slash, each in the game's number format.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/game/GameManagerScript.h"

namespace brisquel {

// "12.500/20.000"
inline std::string HeldOfNeeded(int64_t held, int needed) {
  return GameManagerScript::NumericFormat(held) + "/" + GameManagerScript::NumericFormat(needed);
}

}  // namespace brisquel

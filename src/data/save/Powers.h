/*
 * Holds the saved state of one power and the team's codes, with their loads and saves.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rules/PowerPoints.h"

namespace brisquel::save {

struct Power {
  // Not saved itself: it follows from stars and pp at each call.
  bool IsOwned() const { return rules::IsPowerOwned(stars, pp); }

  int stars = 0;
  int powerClass = 1;
  int pp = 0;
};

Power LoadPower(std::string_view code);
void SavePower(std::string_view code, const Power& power);

// Power codes; an empty slot holds "".
using Team = std::array<std::string, rules::kTeamSize>;

Team LoadTeam();
void SaveTeam(const Team& team);

}  // namespace brisquel::save

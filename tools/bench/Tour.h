#pragma once

#include <string_view>

#include "support/ProcessStatus.h"

namespace brisquel {

class Journey;

// Every menu once, each one a scene change from the last.
inline constexpr std::string_view kMenus[] = {"ShopMenu",        "CrackleMenu", "MyTeamMenu", "StatusMenu",
                                              "OptionsMenu",     "EndlessMenu", "WorldsMenu", "WorldActsMenu",
                                              "WorldLevelsMenu", "MainMenu"};
inline constexpr int kTourRounds = 20;

void VisitMenus(Journey& game);

}  // namespace brisquel

#pragma once

#include <string_view>

namespace brisquel {

class Journey;

// Every menu once, each one a scene change from the last.
inline constexpr std::string_view kMenus[] = {"ShopMenu",        "CrackleMenu", "MyTeamMenu", "StatusMenu",
                                              "OptionsMenu",     "EndlessMenu", "WorldsMenu", "WorldActsMenu",
                                              "WorldLevelsMenu", "MainMenu"};
inline constexpr int kTourRounds = 20;

void VisitMenus(Journey& game);

// A field of this process's /proc status in megabytes: "VmHWM:" is the peak of its resident memory, "VmRSS:" now.
double StatusMegabytes(std::string_view field);

}  // namespace brisquel

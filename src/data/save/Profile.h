#pragma once

#include <string>
#include <string_view>

namespace brisquel::save {

std::string PublicId();
std::string PlayerName();
int PlayerLevel();
int Lives();
int TutorialStep();

// How many gifts of a ladder of rules/Counters.h have been taken.
int ClaimedSteps(std::string_view ladder);
void SetClaimedSteps(std::string_view ladder, int steps);

}  // namespace brisquel::save

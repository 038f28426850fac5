#pragma once

#include <string_view>

namespace brisquel::save {

// It is changed through GameManagerScript::UpdateCurrency, which also sees to the badge and the status bar.
int Balance(std::string_view currency);

// What the owned avatars and skins add to rewards of this currency. 0 for all but Golives, Essences and XP.
float BonusPercent(std::string_view currency);

// For a daily action of rules/Counters.h.
int DailyUsesLeft(std::string_view action, int whenUnknown = 1);
void SetDailyUsesLeft(std::string_view action, int uses);

}  // namespace brisquel::save

#pragma once

#include <string>
#include <string_view>

#include "data/GeneralInfo.h"

namespace brisquel {

// One of a power's stats, as a row with a label "Value".
struct PowerStatRow {
  std::string Text(const GeneralInfo::PowerStats& stats) const;
  bool Differs(const GeneralInfo::PowerStats& a, const GeneralInfo::PowerStats& b) const { return a.*stat != b.*stat; }

  std::string_view node;
  float GeneralInfo::PowerStats::*stat;
};

inline constexpr PowerStatRow kPowerStatRows[] = {{"RadiusPanel", &GeneralInfo::PowerStats::radius},
                                                  {"DurationPanel", &GeneralInfo::PowerStats::duration},
                                                  {"CooldownPanel", &GeneralInfo::PowerStats::cooldown}};

}  // namespace brisquel

/*
 * Formats one stat of a power, picked by the row's pointer to member.
 */
#include "core/powers/PowerStatRows.h"

#include <fmt/format.h>

namespace brisquel {

std::string PowerStatRow::Text(const GeneralInfo::PowerStats& stats) const {
  // The radius is shown by name. Other stats drop trailing zeros: 2.50 gives "2.5" and 3.0 gives
  // "3".
  if (stat == &GeneralInfo::PowerStats::radius) return GeneralInfo::GetRadiusName(stats.radius);
  return fmt::format("{:g}", stats.*stat);
}

}  // namespace brisquel

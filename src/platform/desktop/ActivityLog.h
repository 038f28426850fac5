#pragma once

#include <string_view>

namespace brisquel {

// In the data folder. It takes what a phone would hand to an outside service, and never leaves the computer.
inline constexpr char kActivityLogFile[] = "activity.log";

// Adds a dated line. One that cannot be written is dropped.
void NoteActivity(std::string_view line);

}  // namespace brisquel

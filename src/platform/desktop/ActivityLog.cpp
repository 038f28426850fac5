#include "platform/desktop/ActivityLog.h"

#include <fstream>

#include "engine/Engine.h"

namespace brisquel {

void NoteActivity(std::string_view line) {
  std::ofstream log(Engine::DataFolder() / kActivityLogFile, std::ios::app);
  log << FormatDate(Clock::Now()) << ' ' << line << '\n';
}

}  // namespace brisquel

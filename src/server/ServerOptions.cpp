#include "server/ServerOptions.h"

#include <ctime>

namespace brisquel::server {

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

int64_t SystemTime() {
  return std::time(nullptr);
}

}  // namespace brisquel::server

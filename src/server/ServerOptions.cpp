/*
 * Finds the running program's folder through Linux's /proc link, and reads the system clock as
 * Unix seconds with their fraction.
 */
#include "server/ServerOptions.h"

#include <chrono>

namespace brisquel::server {

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

double SystemTime() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace brisquel::server

#include "server/OpenFiles.h"

#include <algorithm>

#include <sys/resource.h>

#include "server/http/ConnectionThreads.h"

namespace brisquel::server {
namespace {

constexpr size_t kPorts = 2;
// The database, its journal, the listeners, the secrets and the standard streams, with room to spare.
constexpr size_t kOwnFiles = 64;

}  // namespace

size_t RaiseOpenFiles(size_t needed) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur >= needed) return limit.rlim_cur;
  limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, needed);
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
  return limit.rlim_cur;
}

size_t OpenFilesNeeded(int connectionsPerPort) {
  const auto slots = static_cast<size_t>(connectionsPerPort);
  return kPorts * ConnectionThreads::MostOpen(slots) + slots + kOwnFiles;
}

}  // namespace brisquel::server

#include "support/Rights.h"

#include <fstream>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace brisquel {
namespace {

constexpr int kMountRight = 21;    // CAP_SYS_ADMIN
constexpr int kNetworkRight = 12;  // CAP_NET_ADMIN

bool HasRight(int right) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("CapEff:")) continue;
    return (std::stoull(line.substr(line.find_first_not_of(" \t", 7)), nullptr, 16) >> right) & 1;
  }
  return false;
}

bool HasRights() {
  return HasRight(kMountRight) && HasRight(kNetworkRight);
}

bool Write(const char* file, const std::string& text) {
  const int out = open(file, O_WRONLY | O_CLOEXEC);
  if (out < 0) return false;
  const bool written = write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(out);
  return written;
}

}  // namespace

void TakeRightsOverNamespaces() {
  if (HasRights()) return;
  const uid_t user = getuid();
  const gid_t group = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return;
  // The one user and group of the process are root inside; the kernel asks that groups be fixed before the map.
  Write("/proc/self/setgroups", "deny");
  Write("/proc/self/uid_map", "0 " + std::to_string(user) + " 1");
  Write("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
}

}  // namespace brisquel

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "support/Rights.h"

namespace {

// A test may play attackers, the server and the game in one process: each of thousands of connections is a file.
void OpenAsManyFilesAsAllowed() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything starts a thread: the kernel lets only a process of one thread enter a user namespace.
  brisquel::TakeRightsOverNamespaces();
  OpenAsManyFilesAsAllowed();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}

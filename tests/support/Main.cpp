#include <gmock/gmock.h>

#include "support/Rights.h"

int main(int argc, char** argv) {
  // Before anything starts a thread: the kernel lets only a process of one thread enter a user namespace.
  brisquel::TakeRightsOverNamespaces();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}

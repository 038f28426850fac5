/*
 * Keeps a stack of functions that destroy shared objects, and runs it from the top.
 */
#include "engine/base/Shared.h"

#include <vector>

namespace brisquel {
namespace {

std::vector<void (*)()> resets;

}  // namespace

void AtTeardown(void (*reset)()) {
  resets.push_back(reset);
}

void TearDownShared() {
  while (!resets.empty()) {
    const auto reset = resets.back();
    // Popped before the call, since a destructor may make a shared object anew and push its reset,
    // which this loop then runs too.
    resets.pop_back();
    reset();
  }
}

}  // namespace brisquel

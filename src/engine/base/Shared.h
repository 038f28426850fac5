#pragma once

#include <utility>

namespace brisquel {

void AtTeardown(void (*reset)());
// Destroys every shared object, the youngest first.
void TearDownShared();

// The one T of the running game: made on first use and destroyed with the engine, so that a restart within a process
// is a true cold start. Keep all process-wide state in one of these. Main thread only.
template <class T>
T& Shared() {
  static T* object = nullptr;
  if (!object) {
    object = new T();
    AtTeardown([] { delete std::exchange(object, nullptr); });
  }
  return *object;
}

}  // namespace brisquel

/*
 * Threads share one counter and each takes the next index when free, so uneven work spreads
 * itself.
 */
#include "packer/support/Parallel.h"

#include <atomic>
#include <future>

namespace brisquel::packer {

void ForEachInParallel(size_t count, unsigned jobs, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  auto drain = [&] {
    try {
      for (size_t index = next++; index < count; index = next++) work(index);
    } catch (...) {
      // Uses up the indices, so the other threads stop after their current call.
      next = count;
      throw;
    }
  };
  std::vector<std::future<void>> workers;
  while (workers.size() < std::min<size_t>(jobs, count)) workers.push_back(std::async(std::launch::async, drain));
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace brisquel::packer

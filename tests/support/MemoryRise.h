#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <thread>

#include "support/ProcessStatus.h"

#if defined(__SANITIZE_ADDRESS__)
// Of the sanitizer's runtime, whose header the compiler does not ship.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brisquel {

// How far the memory that the process holds rose above what it held when this began, at its highest, in megabytes.
// Under the address sanitizer resident memory would also count the freed blocks that the sanitizer keeps back, and
// what it adds to each thread, so there it is the heap that the program has allocated and not yet freed, looked at
// often; elsewhere it is the peak of resident memory.
class MemoryRise {
 public:
  MemoryRise() : _residentBefore(StatusMegabytes("VmRSS:")) {
#if defined(__SANITIZE_ADDRESS__)
    _heapBefore = __sanitizer_get_current_allocated_bytes();
    _highest = _heapBefore;
    _sampler = std::jthread([this](std::stop_token stop) {
      while (!stop.stop_requested()) {
        Sample();
        std::this_thread::sleep_for(kSampleInterval);
      }
    });
#else
    // The peak starts again from here, so that an earlier test of the same process that rose higher is not counted.
    std::ofstream("/proc/self/clear_refs") << "5";
#endif
  }

  double Megabytes() {
#if defined(__SANITIZE_ADDRESS__)
    Sample();
    return static_cast<double>(_highest - _heapBefore) / kBytesPerMegabyte;
#else
    return StatusMegabytes("VmHWM:") - _residentBefore;
#endif
  }

 private:
  static constexpr double kBytesPerMegabyte = 1024 * 1024;
  // Far shorter than a download of a bundle, which is what raises the heap.
  static constexpr auto kSampleInterval = std::chrono::milliseconds(20);

#if defined(__SANITIZE_ADDRESS__)
  void Sample() {
    const size_t now = __sanitizer_get_current_allocated_bytes();
    for (size_t highest = _highest; now > highest && !_highest.compare_exchange_weak(highest, now);) continue;
  }

  size_t _heapBefore = 0;
  std::atomic<size_t> _highest = 0;
  std::jthread _sampler;
#endif
  const double _residentBefore;
};

}  // namespace brisquel

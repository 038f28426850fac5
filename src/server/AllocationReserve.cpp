#include "server/AllocationReserve.h"

#include <atomic>
#include <exception>
#include <new>

#include <sys/mman.h>

namespace brisquel::server {
namespace {

// Address space only: its pages are never touched, so it costs no resident memory.
constexpr size_t kReserveSize = 16 * 1024 * 1024;

std::atomic<void*> reserve = nullptr;

void OnAllocationFailure() {
  // Outside an unwinding the failure is thrown as usual, and ends its own request.
  if (std::uncaught_exceptions() == 0) throw std::bad_alloc();
  void* spent = reserve.exchange(nullptr);
  if (!spent) throw std::bad_alloc();
  // The allocation is tried again, in what the reserve gave back.
  munmap(spent, kReserveSize);
}

}  // namespace

void KeepAllocationReserve() {
  if (reserve.load()) return;
  void* block = mmap(nullptr, kReserveSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (block == MAP_FAILED) return;
  void* none = nullptr;
  if (!reserve.compare_exchange_strong(none, block)) munmap(block, kReserveSize);
  std::set_new_handler(OnAllocationFailure);
}

}  // namespace brisquel::server

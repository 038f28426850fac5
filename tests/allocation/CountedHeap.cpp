/*
 * Replaces the program's operator new and delete with malloc and free plus a running count of the
 * bytes held, on which a test can set a limit. The forms of new lead to Allocate, which checks the
 * limit, takes a block, and otherwise calls the new handler and tries again until there is room or
 * an exception. The forms of delete lead to Release, which takes off what the block had added.
 */
#include "allocation/CountedHeap.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>
#include <string_view>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace brisquel {
namespace {

constexpr size_t kUnlimited = std::numeric_limits<size_t>::max();

std::atomic<size_t> held = 0;
std::atomic<size_t> limit = kUnlimited;

// What this process holds of the address space, read without allocating.
size_t AddressSpace() {
  // One byte fewer is read than the buffer holds, so the text stays null-terminated. Only the
  // first field is parsed, the size in pages: 2500 pages of 4096 bytes make 10,240,000.
  char pages[32] = {};
  const int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  const ssize_t length = file < 0 ? -1 : read(file, pages, sizeof pages - 1);
  if (file >= 0) close(file);
  // Two failed readings compare as equal, which leaves the count alone to show whether the handler
  // made room.
  if (length <= 0) return 0;
  return std::strtoull(pages, nullptr, 10) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

bool Fits(size_t size) {
  // Subtracting avoids the overflow that now + size could have. With 100 held and a limit of 150,
  // 50 bytes fit and 51 do not. The count can pass the limit, as a block's usable size may exceed
  // its request, and the first test then keeps the difference from wrapping.
  const size_t now = held.load(), most = limit.load();
  return now <= most && size <= most - now;
}

// The new handler makes room or throws; without one the allocation fails.
void MakeRoom() {
  // Looked up on each round, so a handler that uninstalls itself ends the loop in Allocate with
  // bad_alloc.
  const std::new_handler handler = std::get_new_handler();
  if (!handler) throw std::bad_alloc();
  const size_t spaceBefore = AddressSpace(), heldBefore = held.load();
  handler();
  const size_t spaceAfter = AddressSpace();
  // Under a real limit the address space that it unmaps is free for allocations, which the count alone would not see.
  if (spaceAfter < spaceBefore && limit.load() != kUnlimited) limit += spaceBefore - spaceAfter;
  if (spaceAfter < spaceBefore || held.load() < heldBefore) return;
  // One that made no room would be called again for ever.
  constexpr std::string_view kNoRoom = "the new handler returned without making room\n";
  (void)!write(STDERR_FILENO, kNoRoom.data(), kNoRoom.size());
  std::abort();
}

void* Take(size_t size, size_t alignment) {
  // A request for 0 bytes must still give a non-null pointer, which malloc(0) does not promise.
  size = std::max<size_t>(size, 1);
  if (alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return std::malloc(size);
  void* block = nullptr;
  // posix_memalign takes no alignment below the size of a pointer.
  return posix_memalign(&block, std::max(alignment, sizeof(void*)), size) == 0 ? block : nullptr;
}

void* Allocate(size_t size, size_t alignment) {
  for (;;) {
    void* block = Fits(size) ? Take(size, alignment) : nullptr;
    if (block) {
      // The usable size is what Release can ask for again, so both sides of the count agree and
      // the sized deletes can ignore their size.
      held += malloc_usable_size(block);
      return block;
    }
    MakeRoom();
  }
}

void* AllocateOrNull(size_t size, size_t alignment) noexcept {
  try {
    return Allocate(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void Release(void* block) noexcept {
  if (!block) return;
  held -= malloc_usable_size(block);
  std::free(block);
}

size_t Alignment(std::align_val_t alignment) {
  return static_cast<size_t>(alignment);
}

}  // namespace

void LimitCountedHeapTo(size_t headroom) {
  // Counted from what is held now: 10 MB held and 16 MB of headroom allow 26 MB. A later call
  // starts afresh from the count of that moment.
  limit = held.load() + headroom;
}

}  // namespace brisquel

using brisquel::Allocate, brisquel::AllocateOrNull, brisquel::Alignment, brisquel::Release;

// Every replaceable form, so that no allocation of this program escapes the count.
void* operator new(size_t size) {
  return Allocate(size, 0);
}
void* operator new[](size_t size) {
  return Allocate(size, 0);
}
void* operator new(size_t size, std::align_val_t alignment) {
  return Allocate(size, Alignment(alignment));
}
void* operator new[](size_t size, std::align_val_t alignment) {
  return Allocate(size, Alignment(alignment));
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, 0);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, 0);
}
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, Alignment(alignment));
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, Alignment(alignment));
}

void operator delete(void* block) noexcept {
  Release(block);
}
void operator delete[](void* block) noexcept {
  Release(block);
}
void operator delete(void* block, size_t) noexcept {
  Release(block);
}
void operator delete[](void* block, size_t) noexcept {
  Release(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  Release(block);
}
void operator delete(void* block, size_t, std::align_val_t) noexcept {
  Release(block);
}
void operator delete[](void* block, size_t, std::align_val_t) noexcept {
  Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  Release(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  Release(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  Release(block);
}

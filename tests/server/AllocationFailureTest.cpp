#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "server/AllocationReserve.h"
#include "server/data/Files.h"
#include "support/TemporaryFolder.h"

namespace brisquel::server {
namespace {

constexpr size_t kMegabyte = 1024 * 1024;
constexpr int kUnwound = 0, kCutShort = 1;
#if defined(__SANITIZE_ADDRESS__)
// It takes address space of its own, and ends the process at the first allocation that fails.
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// Leaves so much address space to this process, which must be a child of the test's own.
void LimitMemoryTo(size_t headroom) {
  std::ifstream status("/proc/self/status");
  size_t kilobytes = 0;
  for (std::string field; status >> field;) {
    if (field == "VmSize:" && status >> kilobytes) break;
  }
  const rlimit limit{.rlim_cur = kilobytes * 1024 + headroom, .rlim_max = RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
}

// Takes every byte that can be had, in ever smaller blocks, each holding the address of the one before.
class Filler {
 public:
  ~Filler() {
    while (_last) delete[] std::exchange(_last, *reinterpret_cast<char**>(_last));
  }
  // Throws once not even the smallest block can be had.
  void TakeAll() {
    constexpr size_t kSmallest = sizeof(char*);
    for (size_t size = kMegabyte; size >= kSmallest; size /= 4) {
      try {
        for (;;) Add(size);
      } catch (const std::bad_alloc&) {
        if (size / 4 < kSmallest) throw;
      }
    }
  }

 private:
  void Add(size_t size) {
    char* block = new char[std::max(size, sizeof(char*))];
    *reinterpret_cast<char**>(block) = _last;
    _last = block;
  }

  char* _last = nullptr;
};

// A JSON document unwound when memory is gone allocates in its destructor, which would end the process.
void UnwindADocumentWithNoMemoryLeft() {
  constexpr int kRows = 4096;
  KeepAllocationReserve();
  Filler filler;
  LimitMemoryTo(64 * kMegabyte);
  try {
    nlohmann::json document = nlohmann::json::array();
    for (int row = 0; row < kRows; ++row) document.push_back({row});
    filler.TakeAll();
  } catch (const std::bad_alloc&) {
    std::_Exit(kUnwound);
  }
}

TEST(AllocationFailure, UnwindsThroughADocumentWithNoMemoryLeft) {
  if (kUnderAddressSanitizer) GTEST_SKIP() << "memory cannot run out under the address sanitizer";
  EXPECT_EXIT(UnwindADocumentWithNoMemoryLeft(), testing::ExitedWithCode(kUnwound), "");
}

// A file is read whole or not at all: running out of memory meanwhile is an error, never a short read.
TEST(AllocationFailure, ReadsAFileWholeOrNotAtAll) {
  if (kUnderAddressSanitizer) GTEST_SKIP() << "memory cannot run out under the address sanitizer";
  const TemporaryFolder folder;
  const auto file = folder.Path() / "large";
  std::ofstream(file, std::ios::binary) << std::string(32 * kMegabyte, 'b');
  EXPECT_EXIT(
      {
        LimitMemoryTo(16 * kMegabyte);
        try {
          std::_Exit(ReadFile(file)->size() == 32 * kMegabyte ? kUnwound : kCutShort);
        } catch (const std::bad_alloc&) {
          std::_Exit(kUnwound);
        }
      },
      testing::ExitedWithCode(kUnwound), "");
}

}  // namespace
}  // namespace brisquel::server

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "allocation/CountedHeap.h"
#include "server/AllocationReserve.h"
#include "server/data/Files.h"
#include "support/TemporaryFolder.h"

namespace brisquel::server {
namespace {

constexpr size_t kMegabyte = 1024 * 1024;
constexpr int kUnwound = 0, kCutShort = 1;

// A way to leave a process so much memory and no more. The process must be a child of the test's own.
struct MemoryLimit {
  const char* name;
  void (*leave)(size_t headroom);
};

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer takes address space of its own, and ends the process at the first allocation that fails.
const MemoryLimit kLimits[] = {{"CountedHeap", LimitCountedHeapTo}};
#else
void LimitAddressSpaceTo(size_t headroom) {
  std::ifstream status("/proc/self/status");
  size_t kilobytes = 0;
  for (std::string field; status >> field;) {
    if (field == "VmSize:" && status >> kilobytes) break;
  }
  const rlimit limit{.rlim_cur = kilobytes * 1024 + headroom, .rlim_max = RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
}

const MemoryLimit kLimits[] = {{"AddressSpace", LimitAddressSpaceTo}, {"CountedHeap", LimitCountedHeapTo}};
#endif

void PrintTo(const MemoryLimit& memory, std::ostream* out) {
  *out << memory.name;
}

class AllocationFailure : public testing::TestWithParam<MemoryLimit> {};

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
void UnwindADocumentWithNoMemoryLeft(const MemoryLimit& memory) {
  constexpr int kRows = 4096;
  KeepAllocationReserve();
  Filler filler;
  memory.leave(64 * kMegabyte);
  try {
    nlohmann::json document = nlohmann::json::array();
    for (int row = 0; row < kRows; ++row) document.push_back({row});
    filler.TakeAll();
  } catch (const std::bad_alloc&) {
    std::_Exit(kUnwound);
  }
}

TEST_P(AllocationFailure, UnwindsThroughADocumentWithNoMemoryLeft) {
  EXPECT_EXIT(UnwindADocumentWithNoMemoryLeft(GetParam()), testing::ExitedWithCode(kUnwound), "");
}

// A file is read whole or not at all: running out of memory meanwhile is an error, never a short read.
TEST_P(AllocationFailure, ReadsAFileWholeOrNotAtAll) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "large";
  std::ofstream(file, std::ios::binary) << std::string(32 * kMegabyte, 'b');
  EXPECT_EXIT(
      {
        GetParam().leave(16 * kMegabyte);
        try {
          std::_Exit(ReadFile(file)->size() == 32 * kMegabyte ? kUnwound : kCutShort);
        } catch (const std::bad_alloc&) {
          std::_Exit(kUnwound);
        }
      },
      testing::ExitedWithCode(kUnwound), "");
}

INSTANTIATE_TEST_SUITE_P(LimitedBy, AllocationFailure, testing::ValuesIn(kLimits),
                         [](const testing::TestParamInfo<MemoryLimit>& limit) { return limit.param.name; });

}  // namespace
}  // namespace brisquel::server

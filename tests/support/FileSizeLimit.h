#pragma once

#include <sys/resource.h>

namespace brisquel {

// A limit on the size of the files that this process writes, as `ulimit -f` sets, until it is lifted. A write past it
// fails with EFBIG once SIGXFSZ is ignored, and ends the process otherwise.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { Lift(); }

  void Lift() { setrlimit(RLIMIT_FSIZE, &_before); }

 private:
  rlimit _before{};
};

}  // namespace brisquel

#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace brisquel {

// A field of a process's /proc status in megabytes: "VmHWM:" is the peak of its resident memory, "VmRSS:" now,
// "VmPeak:" the peak of its address space.
inline double StatusMegabytes(std::string_view field, const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  std::string word;
  while (status >> word && word != field) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace brisquel

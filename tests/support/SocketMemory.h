#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <fmt/format.h>

namespace brisquel {

// The kernel's memory for the TCP sockets of a port, both ends of each connection, in bytes, as `ss` sees it: what
// each queues to send and what each has received and not yet read. 0 where `ss` cannot be run.
inline uint64_t SocketMemoryBytes(int port) {
  const std::string command = fmt::format("ss -tmnH '( sport = :{0} or dport = :{0} )' 2>/dev/null", port);
  const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
  if (!output) return 0;
  uint64_t bytes = 0;
  std::string text;
  char chunk[4096];
  while (const size_t read = fread(chunk, 1, sizeof chunk, output.get())) text.append(chunk, read);
  for (size_t at = text.find("skmem:("); at != text.npos; at = text.find("skmem:(", at + 1)) {
    unsigned long received = 0, receiveBuffer = 0, sending = 0, sendBuffer = 0, forward = 0, queued = 0;
    if (std::sscanf(text.c_str() + at, "skmem:(r%lu,rb%lu,t%lu,tb%lu,f%lu,w%lu", &received, &receiveBuffer, &sending,
                    &sendBuffer, &forward, &queued) == 6) {
      bytes += received + queued;
    }
  }
  return bytes;
}

}  // namespace brisquel

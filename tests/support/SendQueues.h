#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace brisquel {

// What the kernel holds to send on the TCP sockets of a local port, in bytes: what waits unsent and what is sent but
// not yet acknowledged, on open connections and on those that the program has closed and the kernel still sends on.
inline uint64_t SendQueueBytes(int localPort) {
  uint64_t bytes = 0;
  // The tables of the calling thread's own network, which a test may have given a namespace of its own.
  for (const char* table : {"/proc/thread-self/net/tcp", "/proc/thread-self/net/tcp6"}) {
    std::ifstream lines(table);
    std::string line;
    std::getline(lines, line);  // The heading.
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues;
      fields >> slot >> local >> remote >> state >> queues;
      if (std::stoi(local.substr(local.rfind(':') + 1), nullptr, 16) != localPort) continue;
      bytes += std::stoull(queues.substr(0, queues.find(':')), nullptr, 16);
    }
  }
  return bytes;
}

}  // namespace brisquel

#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/RawConnection.h"

namespace brisquel::server {

// Silent connections from each of these addresses, as many from each.
struct Flood {
  std::vector<std::string> addresses;
  int connectionsEach;
};

// Count loopback addresses of their own, 127.0.1.firstHost on.
inline std::vector<std::string> LoopbackAddresses(int count, int firstHost) {
  std::vector<std::string> addresses;
  for (int host = firstHost; host < firstHost + count; ++host) addresses.push_back(fmt::format("127.0.1.{}", host));
  return addresses;
}

// Connections that never say a word, from many addresses, each opened again as soon as the server closes it, for as
// long as the flood lives.
class SilentFlood {
 public:
  SilentFlood(int port, const Flood& flood) : _port(port) {
    for (const std::string& address : flood.addresses) {
      for (int count = 0; count < flood.connectionsEach; ++count) {
        _from.push_back(address);
        _sockets.push_back({.fd = Open(address), .events = POLLIN | POLLRDHUP});
      }
    }
    _thread = std::thread([this] { Reopen(); });
  }
  SilentFlood(const SilentFlood&) = delete;
  ~SilentFlood() {
    _stop = true;
    _thread.join();
    for (const pollfd& each : _sockets) close(each.fd);
  }

  int Reopened() const { return _reopened; }

 private:
  static constexpr int kPollMs = 50;

  int Open(const std::string& from) const {
    const int opened = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in local = raw_connection::Address(from, 0), server = raw_connection::Address("127.0.0.1", _port);
    setsockopt(opened, SOL_SOCKET, SO_SNDTIMEO, &raw_connection::kSocketWait, sizeof raw_connection::kSocketWait);
    bind(opened, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    connect(opened, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    return opened;
  }

  void Reopen() {
    while (!_stop) {
      if (poll(_sockets.data(), _sockets.size(), kPollMs) <= 0) continue;
      for (size_t index = 0; index < _sockets.size(); ++index) {
        pollfd& each = _sockets[index];
        if (each.revents == 0) continue;
        char byte = 0;
        const ssize_t read = recv(each.fd, &byte, 1, MSG_DONTWAIT);
        if (read > 0 || (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))) continue;
        close(each.fd);
        each.fd = Open(_from[index]);
        ++_reopened;
      }
    }
  }

  const int _port;
  std::vector<std::string> _from;
  std::vector<pollfd> _sockets;
  std::atomic<bool> _stop = false;
  std::atomic<int> _reopened = 0;
  std::thread _thread;
};

}  // namespace brisquel::server

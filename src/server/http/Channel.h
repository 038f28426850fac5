#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include <openssl/types.h>
#include <sys/types.h>

#include "server/http/SendBuffer.h"

namespace brisquel::server {

// The bytes of one connection, plain or under TLS, each wait bound by a deadline of the caller. The socket is made
// non-blocking, so that no read or write waits past it, however the peer drips its bytes.
class Channel {
 public:
  using Clock = std::chrono::steady_clock;

  // With a context, the connection speaks TLS from its handshake on. Where paused readers wait, a peer that holds a
  // reply back with its window shut, and whose kernel answers for it, has its reply wait for it as long as it pauses.
  Channel(int socket, SSL_CTX* context, bool pausedReadersWait = false);
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // The whole handshake, however many steps the peer makes of it. Always done for a plain connection.
  bool Handshake(Clock::time_point deadline);
  // The bytes read, 0 once the peer has closed, or -1 on an error or at the deadline.
  ssize_t Read(char* bytes, size_t size, Clock::time_point deadline);
  // The bytes written, at least one, or -1. A large write may be cut short. It waits for as long as the peer takes
  // some of what was sent before within each send wait, however slow its link, or has paused where paused readers
  // wait.
  ssize_t Write(const char* bytes, size_t size, Clock::duration sendWait);
  // Waits until a byte can be read, or the peer has closed.
  bool WaitForBytes(Clock::time_point deadline);
  int Socket() const { return _socket; }

 private:
  // A wait that the last call of the TLS library asks for, if it asks for one.
  bool WaitAfterTls(int result, Clock::time_point deadline);
  bool WaitToSend(Clock::duration sendWait);
  void DropUnsent() const;
  bool Wait(short events, Clock::time_point deadline) const;

  int _socket;
  SSL* _ssl = nullptr;
  const bool _pausedReadersWait;
  SendBuffer _sendBuffer;
};

}  // namespace brisquel::server

#pragma once

#include <chrono>
#include <string>

#include <openssl/types.h>

namespace brisquel::server {

// A connection to one of the server's ports from a loopback address, that says exactly what a test makes it say, as
// slowly as it likes, over TLS when given a context. Each wait is bounded by its own deadline.
class RawConnection {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kWait = std::chrono::seconds(2);

  // A small receive buffer makes the server wait for a reply that is not read.
  RawConnection(int port, const std::string& from = "127.0.0.1", SSL_CTX* tls = nullptr, int receiveBuffer = 0);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;

  // False once the server has closed, or the handshake failed.
  bool Send(std::string_view bytes);
  // The status of a whole reply, or 0 if the connection closed without one.
  int ReadReply(Clock::duration wait = kWait);
  // The server has closed its end within the wait. Whatever it sent is skipped.
  bool Closed(Clock::duration wait = kWait);

  // Sends the bytes one at a time, each after the interval, until the server closes. Returns how long that took.
  Clock::duration Drip(std::string_view bytes, Clock::duration interval);

  // The first message of a TLS handshake, for a plain connection to drip.
  static std::string ClientHello();

  bool handshaken = false;

 private:
  int _socket;
  SSL* _ssl = nullptr;
  std::string _read;
};

}  // namespace brisquel::server

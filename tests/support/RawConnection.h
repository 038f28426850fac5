#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
  // The status of a whole reply, or 0 if the connection closed without one. Its bytes are kept when given where.
  int ReadReply(Clock::duration wait = kWait, std::string* kept = nullptr);
  // The server has closed its end within the wait. Whatever it sent is skipped.
  bool Closed(Clock::duration wait = kWait);
  // The server has ended the connection within the wait, seen without reading what it sent: a close resets a
  // connection that has sent bytes that the server left unread.
  bool Reset(Clock::duration wait = kWait);
  // Reads at most so many bytes of a plain connection, as they come within the wait, and keeps them when given where.
  // -1 once the server has closed.
  ssize_t Take(size_t most, Clock::duration wait = kWait, std::string* kept = nullptr);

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

namespace raw_connection {

inline sockaddr_in Address(const std::string& text, int port) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, text.c_str(), &address.sin_addr);
  return address;
}

inline constexpr timeval kSocketWait{.tv_sec = 2};

// Takes the reply at the start of the bytes once it is whole, and gives its status; else 0.
inline int TakeWhole(std::string& read, std::string* kept) {
  constexpr std::string_view kHeadEnd = "\r\n\r\n", kLength = "Content-Length: ";
  const size_t headEnd = read.find(kHeadEnd);
  if (headEnd == read.npos) return 0;
  const size_t field = read.find(kLength);
  const size_t length = field < headEnd ? std::stoul(read.substr(field + kLength.size())) : 0;
  const size_t whole = headEnd + kHeadEnd.size() + length;
  if (read.size() < whole) return 0;
  const int status = std::stoi(read.substr(read.find(' ') + 1));
  if (kept) kept->assign(read, 0, whole);
  read.erase(0, whole);
  return status;
}

}  // namespace raw_connection

inline RawConnection::RawConnection(int port, const std::string& from, SSL_CTX* tls, int receiveBuffer)
    : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const sockaddr_in local = raw_connection::Address(from, 0), server = raw_connection::Address("127.0.0.1", port);
  setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &raw_connection::kSocketWait, sizeof raw_connection::kSocketWait);
  setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &raw_connection::kSocketWait, sizeof raw_connection::kSocketWait);
  if (receiveBuffer > 0) setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  handshaken = bind(_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
               connect(_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
  if (!tls || !handshaken) return;
  _ssl = SSL_new(tls);
  handshaken = SSL_set_fd(_ssl, _socket) == 1 && SSL_connect(_ssl) == 1;
}

inline RawConnection::~RawConnection() {
  if (_ssl) SSL_free(_ssl);
  close(_socket);
}

inline bool RawConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = _ssl ? SSL_write(_ssl, bytes.data(), static_cast<int>(bytes.size()))
                              : send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

inline int RawConnection::ReadReply(Clock::duration wait, std::string* kept) {
  const auto deadline = Clock::now() + wait;
  char bytes[16 * 1024];
  while (Clock::now() < deadline) {
    if (const int status = raw_connection::TakeWhole(_read, kept)) return status;
    const ssize_t read = _ssl ? SSL_read(_ssl, bytes, sizeof bytes) : recv(_socket, bytes, sizeof bytes, 0);
    if (read > 0) {
      _read.append(bytes, static_cast<size_t>(read));
    } else if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
      break;
    }
  }
  return raw_connection::TakeWhole(_read, kept);
}

inline bool RawConnection::Closed(Clock::duration wait) {
  const auto deadline = Clock::now() + wait;
  char bytes[16 * 1024];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd watched{.fd = _socket, .events = POLLIN};
    if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) return false;
    const ssize_t read = recv(_socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
  }
}

inline bool RawConnection::Reset(Clock::duration wait) {
  const auto deadline = Clock::now() + wait;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd watched{.fd = _socket, .events = 0};
    const int ready = left <= 0 ? 0 : poll(&watched, 1, static_cast<int>(left));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

inline ssize_t RawConnection::Take(size_t most, Clock::duration wait, std::string* kept) {
  const auto deadline = Clock::now() + wait;
  std::string bytes(most, '\0');
  size_t taken = 0;
  while (taken < most) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd watched{.fd = _socket, .events = POLLIN};
    if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) break;
    const ssize_t read = recv(_socket, bytes.data(), most - taken, MSG_DONTWAIT);
    if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return -1;
    if (read <= 0) continue;
    if (kept) kept->append(bytes.data(), static_cast<size_t>(read));
    taken += static_cast<size_t>(read);
  }
  return static_cast<ssize_t>(taken);
}

inline RawConnection::Clock::duration RawConnection::Drip(std::string_view bytes, Clock::duration interval) {
  const auto start = Clock::now();
  for (const char byte : bytes) {
    if (!Send(std::string_view(&byte, 1)) || Closed(interval)) break;
  }
  return Clock::now() - start;
}

inline std::string RawConnection::ClientHello() {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
  SSL* ssl = SSL_new(context.get());
  BIO* in = BIO_new(BIO_s_mem());
  BIO* out = BIO_new(BIO_s_mem());
  SSL_set_bio(ssl, in, out);
  SSL_connect(ssl);  // Wants the server's answer, which never comes.
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(out, &bytes);
  std::string hello(bytes, static_cast<size_t>(size));
  SSL_free(ssl);
  return hello;
}

}  // namespace brisquel::server

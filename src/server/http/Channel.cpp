#include "server/http/Channel.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include "server/http/TcpPeer.h"

namespace brisquel::server {
namespace {

// How often a wait to send looks at what the peer has taken.
constexpr auto kLookInterval = std::chrono::milliseconds(500);
}  // namespace

Channel::Channel(int socket, SSL_CTX* context, bool pausedReadersWait)
    : _socket(socket), _pausedReadersWait(pausedReadersWait), _sendBuffer(socket) {
  fcntl(_socket, F_SETFL, fcntl(_socket, F_GETFL) | O_NONBLOCK);
  if (!context) return;
  _ssl = SSL_new(context);
  // A write returns once some of it is sent, so that its deadline counts from the last progress.
  if (_ssl) SSL_set_mode(_ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  if (_ssl && SSL_set_fd(_ssl, _socket) != 1) {
    SSL_free(_ssl);
    _ssl = nullptr;
  }
  if (!_ssl) throw std::bad_alloc();
}

Channel::~Channel() {
  if (!_ssl) return;
  // Says goodbye if the peer is listening, but never waits for its answer.
  if (SSL_is_init_finished(_ssl)) SSL_shutdown(_ssl);
  SSL_free(_ssl);
}

bool Channel::Handshake(Clock::time_point deadline) {
  if (!_ssl) return true;
  for (;;) {
    ERR_clear_error();
    const int result = SSL_accept(_ssl);
    if (result == 1) return true;
    if (!WaitAfterTls(result, deadline)) return false;
  }
}

ssize_t Channel::Read(char* bytes, size_t size, Clock::time_point deadline) {
  for (;;) {
    if (_ssl) {
      ERR_clear_error();
      const int read = SSL_read(_ssl, bytes, static_cast<int>(std::min<size_t>(size, INT_MAX)));
      if (read > 0) return read;
      if (SSL_get_error(_ssl, read) == SSL_ERROR_ZERO_RETURN) return 0;
      if (!WaitAfterTls(read, deadline)) return -1;
      continue;
    }
    const ssize_t read = recv(_socket, bytes, size, 0);
    if (read >= 0) return read;
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
    if (!Wait(POLLIN, deadline)) return -1;
  }
}

ssize_t Channel::Write(const char* bytes, size_t size, Clock::duration sendWait) {
  for (;;) {
    if (_ssl) {
      ERR_clear_error();
      const int written = SSL_write(_ssl, bytes, static_cast<int>(std::min<size_t>(size, INT_MAX)));
      if (written > 0) return written;
      const int error = SSL_get_error(_ssl, written);
      if (error == SSL_ERROR_WANT_WRITE ? !WaitToSend(sendWait) : !WaitAfterTls(written, Clock::now() + sendWait)) {
        return -1;
      }
      continue;
    }
    const ssize_t written = send(_socket, bytes, size, MSG_NOSIGNAL);
    if (written > 0) return written;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
    if (!WaitToSend(sendWait)) return -1;
  }
}

bool Channel::WaitForBytes(Clock::time_point deadline) {
  return (_ssl && SSL_pending(_ssl) > 0) || Wait(POLLIN, deadline);
}

bool Channel::WaitAfterTls(int result, Clock::time_point deadline) {
  switch (SSL_get_error(_ssl, result)) {
    case SSL_ERROR_WANT_READ:
      return Wait(POLLIN, deadline);
    case SSL_ERROR_WANT_WRITE:
      return Wait(POLLOUT, deadline);
    default:
      return false;
  }
}

// The kernel says a socket is writable only once much of its send buffer has drained, which takes a slow link long.
// So the wait counts what the peer has taken meanwhile instead: any byte, since a link's own resend timer, or a
// reader's kernel that opens its shut window only once much of it is free, leaves it still for seconds. Where paused
// readers wait, a reader that has shut its window is waited for while its kernel answers for it, however long it
// pauses: a rate-limited client sleeps for minutes between its bursts. One that is gone stops answering.
bool Channel::WaitToSend(Clock::duration sendWait) {
  const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(sendWait);
  uint64_t taken = BytesTaken(_socket);
  _sendBuffer.Fit(taken);
  Clock::time_point giveUp = Clock::now() + sendWait;
  for (;;) {
    if (Wait(POLLOUT, std::min(giveUp, Clock::now() + kLookInterval))) return true;
    const uint64_t takenNow = BytesTaken(_socket);
    if (takenNow > taken) {
      taken = takenNow;
      _sendBuffer.Fit(taken);
      giveUp = Clock::now() + sendWait;
    } else if (_pausedReadersWait && PausedButThere(_socket, quiet)) {
      giveUp = Clock::now() + sendWait;
    } else if (Clock::now() >= giveUp) {
      DropUnsent();
      return false;
    }
  }
}

// The close then resets the connection and frees what the kernel holds for the peer, instead of leaving the kernel to
// send it on, after the close, to a peer that takes nothing.
void Channel::DropUnsent() const {
  const linger reset{.l_onoff = 1, .l_linger = 0};
  setsockopt(_socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

bool Channel::Wait(short events, Clock::time_point deadline) const {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd watched{.fd = _socket, .events = events};
    const int ready = poll(&watched, 1, static_cast<int>(std::min<long>(left, INT_MAX)));
    if (ready > 0) return true;  // Readable, writable, or closed: the next call tells which.
    if (ready < 0 && errno != EINTR) return false;
  }
}

}  // namespace brisquel::server

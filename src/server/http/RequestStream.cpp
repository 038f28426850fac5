/*
 * Hands the HTTP library one request's head at a time, each byte passing through RequestHead on
 * its way from the buffer. The buffer outlives a request, while BeginRequest starts a fresh head
 * and deadline; without it, reads after an ended head fail. A failed read or write marks the
 * stream broken for good.
 */
#include "server/http/RequestStream.h"

#include <netdb.h>
#include <sys/socket.h>

namespace brisquel::server {
namespace {

void NameOf(int socket, decltype(getpeername) find, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "";
  // On failure the caller's ip and port stay as they were.
  if (find(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
  if (getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                  NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    return;
  }
  ip = host;
  port = std::atoi(service);
}

}  // namespace

bool RequestStream::WaitForRequest(Clock::time_point deadline) {
  // Bytes left in the buffer count as a request, since a client may send two at once and the
  // socket then stays silent.
  return _start < _end || _channel.WaitForBytes(deadline);
}

void RequestStream::BeginRequest(Clock::time_point headDeadline) {
  // Only the head starts over: _start and _end may still frame bytes of this request.
  _head = {};
  _headDeadline = headDeadline;
}

bool RequestStream::is_readable() const {
  return !_broken && !_head.Ended();
}

ssize_t RequestStream::read(char* ptr, size_t size) {
  if (_broken || _head.Ended() || size == 0) return Fail();
  if (_start == _end) {
    const ssize_t read = _channel.Read(_buffer.data(), _buffer.size(), _headDeadline);
    if (read <= 0) return Fail();
    _start = 0;
    _end = static_cast<size_t>(read);
  }
  // Hands out no byte past the head's end: what follows is the next request's.
  size_t taken = 0;
  while (taken < size && _start < _end && !_head.Ended()) {
    const char byte = _buffer[_start++];
    // A refused byte fails the whole call, even when earlier bytes were already copied to ptr.
    if (!_head.Take(byte)) return Fail();
    ptr[taken++] = _head.HidesLast() ? kHidden : byte;
  }
  return static_cast<ssize_t>(taken);
}

ssize_t RequestStream::write(const char* ptr, size_t size) {
  const ssize_t written = _channel.Write(ptr, size, _writeWait);
  if (written < 0) _broken = true;
  return written;
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  NameOf(_channel.Socket(), getpeername, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
  NameOf(_channel.Socket(), getsockname, ip, port);
}

ssize_t RequestStream::Fail() {
  _broken = true;
  return -1;
}

}  // namespace brisquel::server

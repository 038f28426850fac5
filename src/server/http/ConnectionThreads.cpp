#include "server/http/ConnectionThreads.h"

#include <algorithm>

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brisquel::server {
namespace {

std::string PeerAddress(int socket) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  char host[NI_MAXHOST] = "";
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return "";
  getnameinfo(reinterpret_cast<sockaddr*>(&peer), length, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
  return host;
}

}  // namespace

thread_local ConnectionThreads::Connection* ConnectionThreads::_current = nullptr;

void ConnectionThreads::Serve(std::function<void()> connection) {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] {
    ForgetEnded();
    if (_connections.size() < _limits.total) return true;
    if (Staying() < _limits.total) return false;  // One is on its way out already.
    if (Connection* idle = LongestIdle(nullptr, nullptr)) Dismiss(*idle);
    return false;
  });
  Connection& added = _connections.emplace_back();
  added.thread = std::thread([this, &added, run = std::move(connection)] {
    _current = &added;
    run();
    End(added);
  });
}

void ConnectionThreads::Watch(int socket) {
  const std::lock_guard lock(_mutex);
  Connection* self = _current;
  // A handshake may start again on the same connection.
  if (!self || self->socket >= 0) return;
  self->socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
  self->address = PeerAddress(socket);
  if (!_hungUp && Staying(&self->address) <= _limits.perAddress) return;
  // The address holds its share: its longest idle connection gives way to this one, or else this one goes.
  Connection* idle = _hungUp ? nullptr : LongestIdle(&self->address, self);
  if (idle) return Dismiss(*idle);
  self->leaving = true;
  shutdown(socket, SHUT_RDWR);
}

void ConnectionThreads::RequestBegins() {
  const std::lock_guard lock(_mutex);
  if (_current) _current->inRequest = true;
}

void ConnectionThreads::Answered() {
  const std::lock_guard lock(_mutex);
  if (!_current) return;
  _current->inRequest = false;
  _current->idleSince = Clock::now();
  _changed.notify_all();
}

void ConnectionThreads::HangUp() {
  const std::lock_guard lock(_mutex);
  _hungUp = true;
  for (Connection& connection : _connections) Dismiss(connection);
}

void ConnectionThreads::Join() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] {
    ForgetEnded();
    return _connections.empty();
  });
}

size_t ConnectionThreads::Staying(const std::string* address) const {
  return std::ranges::count_if(_connections, [address](const Connection& connection) {
    return !connection.leaving && !connection.ended && (!address || connection.address == *address);
  });
}

ConnectionThreads::Connection* ConnectionThreads::LongestIdle(const std::string* address, const Connection* besides) {
  Connection* longest = nullptr;
  for (Connection& connection : _connections) {
    const bool mayGo = connection.socket >= 0 && !connection.inRequest && !connection.leaving && !connection.ended &&
                       &connection != besides && (!address || connection.address == *address);
    if (mayGo && (!longest || connection.idleSince < longest->idleSince)) longest = &connection;
  }
  return longest;
}

void ConnectionThreads::Dismiss(Connection& connection) {
  if (connection.socket < 0) return;
  connection.leaving = true;
  shutdown(connection.socket, SHUT_RDWR);
}

void ConnectionThreads::End(Connection& connection) {
  const std::lock_guard lock(_mutex);
  if (connection.socket >= 0) close(connection.socket);
  connection.socket = -1;
  connection.ended = true;
  _changed.notify_all();
}

void ConnectionThreads::ForgetEnded() {
  _connections.remove_if([](Connection& connection) {
    if (connection.ended) connection.thread.join();
    return connection.ended;
  });
}

}  // namespace brisquel::server

#include "server/http/ConnectionThreads.h"

#include <algorithm>
#include <system_error>

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/AddressGroup.h"

namespace brisquel::server {
namespace {

// A newcomer waits no longer for a slot than a player would for a reply; as many may wait as are served.
constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr size_t kWaitingPerSlot = 1;
// On loopback a handshake and a request take milliseconds, over a phone's link a few hundred.
constexpr auto kFirstRequestGrace = std::chrono::seconds(1);

std::string PeerAddress(int socket) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  char host[NI_MAXHOST] = "";
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return "";
  getnameinfo(reinterpret_cast<sockaddr*>(&peer), length, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
  return AddressGroup(host);
}

}  // namespace

thread_local ConnectionThreads::Connection* ConnectionThreads::_current = nullptr;
thread_local bool ConnectionThreads::_refused = false;

void ConnectionThreads::Serve(std::function<void()> connection) {
  std::unique_lock lock(_mutex);
  ForgetEnded();
  if (!_hungUp && _connections.size() < _limits.total * (1 + kWaitingPerSlot)) {
    Connection& added = _connections.emplace_back();
    try {
      added.thread = std::thread([this, &added, run = connection] {
        _current = &added;
        // An allocation that fails ends this connection alone.
        try {
          run();
        } catch (...) {
        }
        End(added);
      });
      return;
    } catch (const std::system_error&) {
      _connections.pop_back();
    }
  }
  lock.unlock();
  _refused = true;
  connection();
  _refused = false;
}

bool ConnectionThreads::Refused() {
  return _refused;
}

bool ConnectionThreads::Enter(int socket) {
  std::unique_lock lock(_mutex);
  Connection* self = _current;
  if (!self) return true;
  self->socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
  self->address = PeerAddress(socket);
  if (_hungUp || self->socket < 0) return false;
  if (Staying(self->address) > _limits.perAddress) {
    // The address holds its share: its longest idle connection gives way to this one, or else this one goes.
    Connection* idle = LongestIdle(&self->address, self);
    if (!idle) {
      self->state = State::kLeaving;
      return false;
    }
    Dismiss(*idle);
  }
  _changed.wait_until(lock, self->since + kLongestWait,
                      [&] { return _hungUp || self->state != State::kQueued || TakeSlot(*self); });
  if (self->state == State::kWaiting) return true;
  self->state = State::kLeaving;
  _changed.notify_all();  // The next in turn may be first now.
  return false;
}

bool ConnectionThreads::RequestBegins() {
  const std::lock_guard lock(_mutex);
  if (!_current) return true;
  if (_current->state != State::kWaiting) return false;
  _current->state = State::kInRequest;
  return true;
}

void ConnectionThreads::Answered() {
  const std::lock_guard lock(_mutex);
  if (!_current || _current->state != State::kInRequest) return;
  _current->state = State::kWaiting;
  _current->since = Clock::now();
  _current->answered = true;
  _changed.notify_all();
}

void ConnectionThreads::HangUp() {
  const std::lock_guard lock(_mutex);
  _hungUp = true;
  for (Connection& connection : _connections) Dismiss(connection);
  _changed.notify_all();
}

void ConnectionThreads::Join() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] {
    ForgetEnded();
    return _connections.empty();
  });
}

bool ConnectionThreads::TakeSlot(Connection& connection) {
  const auto first = std::ranges::find(_connections, State::kQueued, &Connection::state);
  if (&*first != &connection) return false;
  const auto holding = std::ranges::count_if(
      _connections, [](const Connection& each) { return each.served && each.state != State::kEnded; });
  if (static_cast<size_t>(holding) < _limits.total) {
    connection.state = State::kWaiting;
    connection.served = true;
    connection.since = Clock::now();
    _changed.notify_all();  // For the next in turn.
    return true;
  }
  const bool oneIsLeaving = std::ranges::any_of(
      _connections, [](const Connection& each) { return each.served && each.state == State::kLeaving; });
  if (oneIsLeaving) return false;
  if (Connection* idle = LongestIdle(nullptr, &connection)) Dismiss(*idle);
  return false;
}

size_t ConnectionThreads::Staying(const std::string& address) const {
  return std::ranges::count_if(_connections, [&address](const Connection& connection) {
    return connection.state != State::kLeaving && connection.state != State::kEnded && connection.address == address;
  });
}

ConnectionThreads::Connection* ConnectionThreads::LongestIdle(const std::string* address, const Connection* besides) {
  Connection* longest = nullptr;
  const auto now = Clock::now();
  for (Connection& connection : _connections) {
    // A slot is made by closing a connection that holds one; a new one gets the time to make its first request.
    const bool idle = address ? connection.state == State::kWaiting || connection.state == State::kQueued
                              : connection.state == State::kWaiting &&
                                    (connection.answered || now - connection.since > kFirstRequestGrace);
    const bool mayGo =
        idle && connection.socket >= 0 && &connection != besides && (!address || connection.address == *address);
    if (mayGo && (!longest || connection.since < longest->since)) longest = &connection;
  }
  return longest;
}

void ConnectionThreads::Dismiss(Connection& connection) {
  if (connection.state == State::kLeaving || connection.state == State::kEnded) return;
  connection.state = State::kLeaving;
  if (connection.socket >= 0) shutdown(connection.socket, SHUT_RDWR);
  _changed.notify_all();
}

void ConnectionThreads::End(Connection& connection) {
  const std::lock_guard lock(_mutex);
  if (connection.socket >= 0) close(connection.socket);
  connection.socket = -1;
  connection.state = State::kEnded;
  _changed.notify_all();
}

void ConnectionThreads::ForgetEnded() {
  _connections.remove_if([](Connection& connection) {
    if (connection.state == State::kEnded) connection.thread.join();
    return connection.state == State::kEnded;
  });
}

}  // namespace brisquel::server

#include "server/http/ConnectionThreads.h"

#include <algorithm>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/AddressGroup.h"
#include "server/http/TcpPeer.h"

namespace brisquel::server {
namespace {

// A newcomer waits no longer for a slot than a player would for a reply; twice as many may wait as are served.
constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr size_t kWaitingPerSlot = 2;
// As many again may be on their way in, before their address is known, so that a newcomer still comes far enough in
// to make a waiting place for itself when they are all taken.
constexpr size_t kArrivingPerSlot = 1;
// Of the waiting places, an address may hold half of its share.
constexpr size_t kWaitingShareDivisor = 2;
// On loopback a handshake and a request take milliseconds, over a phone's link a few hundred. A busy connection gives
// up its slot with its reply instead.
constexpr auto kNextRequestGrace = std::chrono::seconds(1);
// How often the first in turn looks again for a connection that has waited past its grace.
constexpr auto kLookAgain = std::chrono::milliseconds(100);
// What a reply has taken lately is counted over at least this long, so that a pause between two segments does not
// make a steady reader look like one that takes nothing.
constexpr auto kLately = std::chrono::seconds(5);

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

size_t ConnectionThreads::MostOpen(size_t slots) {
  return slots * (1 + kWaitingPerSlot + kArrivingPerSlot);
}

void ConnectionThreads::Serve(std::function<void()> connection) {
  std::unique_lock lock(_mutex);
  ForgetEnded();
  // Counts those on their way to the queue too, so that a burst of connections cannot make threads without end.
  if (!_hungUp && _connections.size() - _slotsHeld < _limits.total * (kWaitingPerSlot + kArrivingPerSlot)) {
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
  MakeRoomToWait(*self);
  _queue.push_back(self);
  Admit();
  const auto deadline = self->since + kLongestWait;
  while (self->state == State::kQueued && Clock::now() < deadline) {
    self->turn.wait_for(lock, kLookAgain);
    if (self->state == State::kQueued && !_queue.empty() && _queue.front() == self) Admit();
  }
  std::erase(_queue, self);  // Before the connection can end and be forgotten.
  if (self->state == State::kWaiting) return true;
  self->state = State::kLeaving;
  Admit();  // The next in turn may be first now.
  return false;
}

bool ConnectionThreads::LastRequest() {
  const std::lock_guard lock(_mutex);
  if (!_current || _slotsHeld < _limits.total || _queue.empty()) return false;
  _current->last = true;
  return true;
}

bool ConnectionThreads::RequestBegins() {
  const std::lock_guard lock(_mutex);
  if (!_current) return true;
  if (_current->state != State::kWaiting) return false;
  _current->state = State::kInRequest;
  _current->takenAtLook = BytesTaken(_current->socket);
  _current->lookedAt = Clock::now();
  return true;
}

void ConnectionThreads::Answered() {
  const std::lock_guard lock(_mutex);
  if (!_current || _current->state != State::kInRequest) return;
  _current->state = _current->last ? State::kLeaving : State::kWaiting;
  _current->since = Clock::now();
}

void ConnectionThreads::HangUp() {
  const std::lock_guard lock(_mutex);
  _hungUp = true;
  for (Connection& connection : _connections) Dismiss(connection);
}

void ConnectionThreads::Join() {
  std::unique_lock lock(_mutex);
  _ended.wait(lock, [this] {
    ForgetEnded();
    return _connections.empty();
  });
}

void ConnectionThreads::Admit() {
  while (Connection* next = NextInTurn()) {
    if (_slotsHeld >= _limits.total) {
      const bool oneIsLeaving = std::ranges::any_of(
          _connections, [](const Connection& each) { return each.holdsSlot && each.state == State::kLeaving; });
      if (oneIsLeaving) return;
      if (Connection* idle = LongestIdle(nullptr, next)) return Dismiss(*idle);
      if (Connection* reply = ReplyToGiveWay(next->address)) {
        // Frees at once what the kernel holds for it, rather than sending it on after the close.
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(reply->socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        Dismiss(*reply);
      }
      return;
    }
    next->state = State::kWaiting;
    next->holdsSlot = true;
    next->since = Clock::now();
    ++_slotsHeld;
    std::erase(_queue, next);
    next->turn.notify_one();
  }
}

ConnectionThreads::Connection* ConnectionThreads::NextInTurn() const {
  std::map<std::string_view, size_t> slotsHeld;
  for (const Connection& connection : _connections) {
    if (connection.holdsSlot) ++slotsHeld[connection.address];
  }
  Connection* next = nullptr;
  size_t fewest = 0;
  for (Connection* queued : _queue) {
    if (queued->state != State::kQueued) continue;
    const size_t held = slotsHeld[queued->address];
    if (!next || held < fewest) {
      next = queued;
      fewest = held;
    }
  }
  return next;
}

void ConnectionThreads::MakeRoomToWait(const Connection& newcomer) {
  std::map<std::string_view, size_t> waiting;
  for (const Connection* queued : _queue) {
    if (queued->state == State::kQueued) ++waiting[queued->address];
  }
  const size_t share = std::max<size_t>(1, _limits.perAddress / kWaitingShareDivisor);
  size_t all = 0, most = 0;
  for (const auto& [address, count] : waiting) {
    all += count;
    most = std::max(most, count);
  }
  const bool ownShare = waiting[newcomer.address] >= share;
  if (!ownShare && all < _limits.total * kWaitingPerSlot) return;
  // The longest waiter of that address, or of those that hold the most, since the queue is in the order of arrival.
  const auto longest = std::ranges::find_if(_queue, [&](const Connection* queued) {
    if (queued->state != State::kQueued) return false;
    return ownShare ? queued->address == newcomer.address : waiting[queued->address] == most;
  });
  if (longest != _queue.end()) Dismiss(**longest);
}

size_t ConnectionThreads::Staying(const std::string& address) const {
  return std::ranges::count_if(_connections, [&address](const Connection& connection) {
    // One whose last request has come whole is closing, and its peer may open its next as soon as it has the reply.
    const bool closing = connection.last && connection.state != State::kQueued && connection.state != State::kWaiting;
    return connection.state != State::kLeaving && connection.state != State::kEnded && !closing &&
           connection.address == address;
  });
}

ConnectionThreads::Connection* ConnectionThreads::ReplyToGiveWay(const std::string& newcomer) {
  if (!_limits.repliesGiveWay) return nullptr;
  std::map<std::string_view, size_t> slotsHeld;
  size_t most = 0;
  for (const Connection& connection : _connections) {
    if (connection.holdsSlot) most = std::max(most, ++slotsHeld[connection.address]);
  }
  // Past this the newcomer's address would hold more than the one that gave way.
  if (most <= slotsHeld[newcomer] + 1) return nullptr;
  Connection* slowest = nullptr;
  double slowestPace = 0;
  const auto now = Clock::now();
  for (Connection& connection : _connections) {
    const bool mayGo = connection.holdsSlot && connection.state == State::kInRequest && connection.socket >= 0 &&
                       slotsHeld[connection.address] == most;
    if (!mayGo) continue;
    const double pace = TakenLately(connection, now);
    if (!slowest || pace < slowestPace) {
      slowest = &connection;
      slowestPace = pace;
    }
  }
  return slowest;
}

double ConnectionThreads::TakenLately(Connection& connection, Clock::time_point now) {
  const uint64_t taken = BytesTaken(connection.socket);
  const std::chrono::duration<double> span = now - connection.lookedAt;
  const uint64_t lately = taken > connection.takenAtLook ? taken - connection.takenAtLook : 0;
  const double pace = span.count() > 0 ? static_cast<double>(lately) / span.count() : 0;
  if (now - connection.lookedAt >= kLately) {
    connection.takenAtLook = taken;
    connection.lookedAt = now;
  }
  return pace;
}

ConnectionThreads::Connection* ConnectionThreads::LongestIdle(const std::string* address, const Connection* besides) {
  Connection* longest = nullptr;
  const auto now = Clock::now();
  for (Connection& connection : _connections) {
    // One that holds a slot gets the time to make its next request before it gives way for a newcomer.
    const bool idle = address ? connection.state == State::kWaiting || connection.state == State::kQueued
                              : connection.state == State::kWaiting && now - connection.since > kNextRequestGrace;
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
  connection.turn.notify_one();
}

void ConnectionThreads::End(Connection& connection) {
  const std::lock_guard lock(_mutex);
  if (connection.socket >= 0) close(connection.socket);
  connection.socket = -1;
  connection.state = State::kEnded;
  if (connection.holdsSlot) --_slotsHeld;
  connection.holdsSlot = false;
  Admit();
  _ended.notify_all();
}

void ConnectionThreads::ForgetEnded() {
  _connections.remove_if([](Connection& connection) {
    if (connection.state == State::kEnded) connection.thread.join();
    return connection.state == State::kEnded;
  });
}

}  // namespace brisquel::server

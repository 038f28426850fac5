#include "server/http/ConnectionThreads.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brisquel::server {

constexpr size_t kMaxConnections = 256;

void ConnectionThreads::Serve(std::function<void()> connection) {
  std::unique_lock lock(_mutex);
  _oneEnded.wait(lock, [this] {
    ForgetEnded();
    return _connections.size() < kMaxConnections;
  });
  Connection& added = _connections.emplace_back();
  added.thread = std::thread([this, &added, run = std::move(connection)] {
    run();
    End(added);
  });
}

void ConnectionThreads::Watch(int socket) {
  const std::lock_guard lock(_mutex);
  if (_hungUp) shutdown(socket, SHUT_RDWR);
  for (Connection& connection : _connections) {
    if (connection.thread.get_id() != std::this_thread::get_id() || connection.socket >= 0) continue;
    connection.socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
  }
}

void ConnectionThreads::HangUp() {
  const std::lock_guard lock(_mutex);
  _hungUp = true;
  for (const Connection& connection : _connections) {
    if (connection.socket >= 0) shutdown(connection.socket, SHUT_RDWR);
  }
}

void ConnectionThreads::Join() {
  std::unique_lock lock(_mutex);
  _oneEnded.wait(lock, [this] {
    ForgetEnded();
    return _connections.empty();
  });
}

void ConnectionThreads::End(Connection& connection) {
  const std::lock_guard lock(_mutex);
  if (connection.socket >= 0) close(connection.socket);
  connection.socket = -1;
  connection.ended = true;
  _oneEnded.notify_all();
}

void ConnectionThreads::ForgetEnded() {
  _connections.remove_if([](Connection& connection) {
    if (connection.ended) connection.thread.join();
    return connection.ended;
  });
}

}  // namespace brisquel::server

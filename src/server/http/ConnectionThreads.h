#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

namespace brisquel::server {

// The server sets its own; these suit a listener of a test.
struct ConnectionLimits {
  size_t total = 256;
  size_t perAddress = 256;
  int idleSeconds = 5;  // Between requests, before a kept connection is closed.
};

// A thread for each open connection, since an idle kept connection would hold a thread of a pool for minutes. Idle
// connections are cheap to make again, so they give way to new ones: any of them when every slot is taken, and an
// address's own when it holds its share.
class ConnectionThreads {
 public:
  explicit ConnectionThreads(ConnectionLimits limits) : _limits(limits) {}
  ~ConnectionThreads() { Join(); }

  // Waits while every slot is taken by a connection in a request.
  void Serve(std::function<void()> connection);

  // These are called on a connection's own thread. Watch names the socket that may be closed under it.
  void Watch(int socket);
  // A connection in a request never goes. From its answer on it waits for the next, as its reply is only a write away.
  void RequestBegins();
  void Answered();

  // Ends every connection, those still to come too.
  void HangUp();
  void Join();

 private:
  using Clock = std::chrono::steady_clock;

  struct Connection {
    std::thread thread;
    int socket = -1;  // Our own duplicate, so that its number cannot be reused under us.
    std::string address;
    Clock::time_point idleSince = Clock::now();
    bool inRequest = false;
    bool leaving = false;  // Its socket is shut; its thread is ending.
    bool ended = false;
  };

  size_t Staying(const std::string* address = nullptr) const;
  // The connection of that address, or of any when null, that has waited longest for a request. Null if none can go.
  Connection* LongestIdle(const std::string* address, const Connection* besides);
  void Dismiss(Connection& connection);
  void End(Connection& connection);
  void ForgetEnded();

  static thread_local Connection* _current;

  const ConnectionLimits _limits;
  std::list<Connection> _connections;
  bool _hungUp = false;
  std::mutex _mutex;
  std::condition_variable _changed;
};

}  // namespace brisquel::server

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

// A thread for each open connection, since an idle kept connection would hold a thread of a pool for minutes. A
// connection that waits for a request, or for the rest of one, is cheap to make again, so it gives way to a new one:
// any of them when every slot is taken, and an address's own when it holds its share. One in a request keeps its slot
// until its reply is written, and newcomers wait in turn for a slot meanwhile, up to a bound.
class ConnectionThreads {
 public:
  explicit ConnectionThreads(ConnectionLimits limits) : _limits(limits) {}
  ~ConnectionThreads() { Join(); }

  // Runs the connection on a thread of its own. When as many wait for a slot as may, or the threads run short, it runs
  // at once instead, with Refused true.
  void Serve(std::function<void()> connection);

  // These are called on a connection's own thread.
  static bool Refused();
  // Takes a slot for the socket, waiting in turn while every slot is in a request. False when the connection must
  // close unserved: its address holds its share in requests, its turn did not come in time, or the server hangs up.
  bool Enter(int socket);
  // False when the connection is on its way out, and the request must not be carried out.
  bool RequestBegins();
  // The reply is written: from here on the connection waits for its next request.
  void Answered();

  // Ends every connection, those still to come too.
  void HangUp();
  void Join();

 private:
  using Clock = std::chrono::steady_clock;

  enum class State { kQueued, kWaiting, kInRequest, kLeaving, kEnded };

  struct Connection {
    std::thread thread;
    int socket = -1;  // Our own duplicate, so that its number cannot be reused under us.
    std::string address;
    Clock::time_point since = Clock::now();  // Of its arrival, its slot, or its last reply.
    State state = State::kQueued;
    bool served = false;    // It has held a slot.
    bool answered = false;  // It has had a reply.
  };

  bool TakeSlot(Connection& connection);
  size_t Staying(const std::string& address) const;
  // The connection of that address, or of any slot when null, that has waited longest for a request. Null if none
  // can go.
  Connection* LongestIdle(const std::string* address, const Connection* besides);
  void Dismiss(Connection& connection);
  void End(Connection& connection);
  void ForgetEnded();

  static thread_local Connection* _current;
  static thread_local bool _refused;

  const ConnectionLimits _limits;
  std::list<Connection> _connections;  // In the order they came.
  bool _hungUp = false;
  std::mutex _mutex;
  std::condition_variable _changed;
};

}  // namespace brisquel::server

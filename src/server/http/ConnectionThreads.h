#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace brisquel::server {

// A thread for each open connection, since an idle kept connection would hold a thread of a pool for minutes.
class ConnectionThreads {
 public:
  ~ConnectionThreads() { Join(); }

  // Waits while too many connections are open.
  void Serve(std::function<void()> connection);
  // Called on a connection's thread: names the socket that HangUp must close.
  void Watch(int socket);
  // Ends every connection, those still to come too.
  void HangUp();
  void Join();

 private:
  struct Connection {
    std::thread thread;
    int socket = -1;  // Our own duplicate, so that its number cannot be reused under us.
    bool ended = false;
  };

  void End(Connection& connection);
  void ForgetEnded();

  std::list<Connection> _connections;
  bool _hungUp = false;
  std::mutex _mutex;
  std::condition_variable _oneEnded;
};

}  // namespace brisquel::server

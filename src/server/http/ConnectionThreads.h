#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

namespace brisquel::server {

// The server sets its own; these suit a listener of a test.
struct ConnectionLimits {
  size_t total = 256;
  size_t perAddress = 256;  // Of the connections that hold a slot or wait for one.
  int idleSeconds = 5;      // Between requests, before a kept connection is closed.
  // A reply goes on while its peer takes some of it within so many seconds, or, where replies give way, while its peer
  // has paused with its window shut and answers for itself.
  int sendSeconds = 60;
  // A reply may be cut for a newcomer, as a bundle may, which the game asks again: nothing is lost.
  bool repliesGiveWay = false;
};

// A thread for each open connection, since an idle kept connection would hold a thread of a pool for minutes. A
// connection that waits for a request, or for the rest of one, is cheap to make again, so it gives way to a new one:
// any that has waited a while when every slot is taken, and an address's own when it holds its share. One in a request
// keeps its slot until its reply is written. Newcomers wait in turn for a slot, up to a bound, and while they wait a
// connection gives up its slot with its next reply. The turn goes first to the address that holds the fewest slots,
// and the waiting places are shared too: an address may hold half its share of them, and when they are all taken,
// the address that holds the most gives up its longest waiter for a newcomer. Where replies may give way, as bundles
// may, the address that holds the most slots gives one up for a newcomer of an address that holds fewer, so that each
// address that asks gets its share whatever the others do.
class ConnectionThreads {
 public:
  explicit ConnectionThreads(ConnectionLimits limits) : _limits(limits) {}
  ~ConnectionThreads() { Join(); }

  // The most connections open at once for so many slots: those served, those waiting and those on their way in.
  static size_t MostOpen(size_t slots);

  // Runs the connection on a thread of its own. When as many wait for a slot or are on their way in as may, or the
  // threads run short, it runs at once instead, with Refused true.
  void Serve(std::function<void()> connection);

  // These are called on a connection's own thread.
  static bool Refused();
  // Takes a slot for the socket, waiting in turn while every slot is held. False when the connection must close
  // unserved: its address holds its share in requests, its turn did not come in time, or the server hangs up.
  bool Enter(int socket);
  // Newcomers wait for a slot, so the request that begins is the connection's last: it gives up its slot after the
  // reply. Once the request has come whole, the connection no longer counts in its address's share.
  bool LastRequest();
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
    bool holdsSlot = false;
    bool last = false;             // Its reply is its last.
    std::condition_variable turn;  // Its slot has come, or it is to leave.
    // What its peer had taken when it was last looked at, to tell which reply takes least lately.
    uint64_t takenAtLook = 0;
    Clock::time_point lookedAt = Clock::now();
  };

  // Gives free slots to those first in turn, and makes one free for the first if it can.
  void Admit();
  // Of those waiting for a slot, the longest waiting of the address that holds the fewest slots.
  Connection* NextInTurn() const;
  // Closes a waiter of the newcomer's address when it holds its share of the waiting places, or else of the address
  // that holds the most of them when they are all taken.
  void MakeRoomToWait(const Connection& newcomer);
  size_t Staying(const std::string& address) const;
  // When replies may give way and every slot is in one: the reply that has taken least lately, of the address that
  // holds the most slots, if it holds more than one beyond the newcomer's address. Null if none gives way.
  Connection* ReplyToGiveWay(const std::string& newcomer);
  // Bytes a second that its peer has taken since the last look; a look at most once a while starts the next.
  double TakenLately(Connection& connection, Clock::time_point now);
  // The connection of that address, or holding a slot when null, that has waited longest for a request. Null if none
  // can go.
  Connection* LongestIdle(const std::string* address, const Connection* besides);
  void Dismiss(Connection& connection);
  void End(Connection& connection);
  void ForgetEnded();

  static thread_local Connection* _current;
  static thread_local bool _refused;

  const ConnectionLimits _limits;
  std::list<Connection> _connections;  // In the order they came.
  std::deque<Connection*> _queue;      // Those waiting for a slot, first in turn first; each takes itself out.
  size_t _slotsHeld = 0;               // By connections that have not ended, those leaving too.
  bool _hungUp = false;
  std::mutex _mutex;
  std::condition_variable _ended;
};

}  // namespace brisquel::server

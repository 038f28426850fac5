#include "server/http/SendBuffer.h"

#include <algorithm>
#include <cstdlib>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace brisquel::server {
namespace {

// For a peer that has shown no pace yet: what a reader that takes nothing costs, beside its own receive buffer. The
// game reads its downloads once a frame, so what the kernel holds between two frames is what the first frame of each
// bundle takes: less than this slows the game's first download.
constexpr int kLeast = 384 * 1024;
// The kernel's own bound for a socket that grows its buffer itself; a lower net.core.wmem_max bounds it sooner.
constexpr int kMost = 2 * 1024 * 1024;
// What a peer's kernel takes before its program reads a byte: about its first receive buffer, which Linux makes
// 128 KB, with room to spare. Only what it takes past this shows a reader that reads.
constexpr uint64_t kTakenUnread = 256 * 1024;
// Seconds of the peer's pace that the buffer holds, doubled by the kernel: enough for a link that queues two seconds.
constexpr double kSecondsOfPace = 2;
// The pace is counted over at least this long, so that one pause between two frames does not shrink the room.
constexpr auto kPaceSpan = std::chrono::seconds(1);
// Of what the kernel holds, the part not yet sent. A reader that has paused with its window shut holds no more than
// this, however fast it took before, since all that was sent to it is acknowledged: so one that took a burst and
// stopped costs about what one that took nothing costs. The game's first download is a few per cent slower with
// 1 MB, and about ten with 512 KB, since the server's thread then refills the socket more often.
constexpr int kUnsentAtMost = 1024 * 1024;
// Changed in steps, not with each acknowledgement.
constexpr int kStep = 16 * 1024;
constexpr double kShortestSeconds = 0.001;

}  // namespace

SendBuffer::SendBuffer(int socket) : _socket(socket), _size(kLeast) {
  setsockopt(_socket, SOL_SOCKET, SO_SNDBUF, &_size, sizeof _size);
  setsockopt(_socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kUnsentAtMost, sizeof kUnsentAtMost);
}

void SendBuffer::Fit(uint64_t taken) {
  const Look now{.read = taken > kTakenUnread ? taken - kTakenUnread : 0};
  const double seconds = std::max(kShortestSeconds, std::chrono::duration<double>(now.at - _earlier.at).count());
  const double pace = static_cast<double>(now.read - std::min(now.read, _earlier.read)) / seconds;
  if (now.at - _later.at >= kPaceSpan) {
    _earlier = _later;
    _later = now;
  }
  const int wanted = static_cast<int>(std::clamp(kLeast + pace * kSecondsOfPace, double{kLeast}, double{kMost}));
  if (std::abs(wanted - _size) < kStep) return;
  _size = wanted;
  setsockopt(_socket, SOL_SOCKET, SO_SNDBUF, &_size, sizeof _size);
}

}  // namespace brisquel::server

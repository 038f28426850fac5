#pragma once

#include <chrono>
#include <cstdint>

namespace brisquel::server {

// What the kernel knows of the peer of a TCP socket that we send to. For any other socket, it knows nothing.

// The bytes that the peer has acknowledged so far, so taken from us; 0 when unknown.
uint64_t BytesTaken(int socket);

// Whether the peer holds our bytes back with a shut window while its kernel still answers for it: all that was sent is
// acknowledged, the rest waits for room in the peer's receive buffer, and the kernel's probes of that window are
// answered. So the peer is there and has paused, as a reader that limits its rate does between its bursts. The kernel
// probes a shut window on a timer that backs off to two minutes; one probe may be lost on the way, so a peer is gone
// once it has left two unanswered in a row and has not been heard for `quiet`.
bool PausedButThere(int socket, std::chrono::milliseconds quiet);

}  // namespace brisquel::server

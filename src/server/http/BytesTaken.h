#pragma once

#include <cstdint>

namespace brisquel::server {

// The bytes that the peer of a TCP socket has acknowledged so far, so taken from us; 0 for any other socket.
uint64_t BytesTaken(int socket);

}  // namespace brisquel::server

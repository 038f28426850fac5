#pragma once

#include <cstddef>

namespace brisquel::server {

// Linux starts most programs with room for 1,024 open files, fewer than the server holds at its bounds: past that, a
// newcomer is refused before its address's share is weighed, and a few addresses keep everyone else out. The hard
// limit is usually far higher, and a program may raise its own limit to it. Returns the limit now in force.
size_t RaiseOpenFiles(size_t needed);

// What the server may hold open at its bounds: on both ports their connections, on the bundle port the file of each
// reply, and a few of its own.
size_t OpenFilesNeeded(int connectionsPerPort);

}  // namespace brisquel::server

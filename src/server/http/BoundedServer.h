#pragma once

#include <chrono>

#include <httplib.h>

#include "server/http/ConnectionThreads.h"

namespace brisquel::server {

// The HTTP library's server, but each connection is read and written here: every wait has a deadline, a request's
// head is bounded while it is read, and the connection takes its slot from ConnectionThreads before its handshake.
class BoundedServer : public httplib::Server {
 public:
  // A plain newcomer that finds no place is told to come again so much later: by then a slot of its share is free,
  // or taken from an address that holds more.
  static constexpr int kRetryAfterSeconds = 5;

  struct Timing {
    std::chrono::seconds idle;  // For the first request, and between requests.
    std::chrono::seconds send;  // The peer takes some of a reply in each, or it is closed.
    bool keeps = true;          // Else a connection serves one request.
    // A reader that pauses with its window shut, while its kernel answers for it, is waited for past `send`. Only
    // where replies give way for newcomers: the share of the slots then bounds what such readers hold.
    bool pausedReadersWait = false;
  };

  // Without a TLS context, the connection is plain.
  BoundedServer(ConnectionThreads& connections, SSL_CTX* tls, Timing timing);

 private:
  bool process_and_close_socket(socket_t socket) override;
  void Converse(int socket);

  ConnectionThreads& _connections;
  SSL_CTX* const _tls;
  const Timing _timing;
};

}  // namespace brisquel::server

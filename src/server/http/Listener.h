#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <openssl/types.h>

#include "server/http/ConnectionThreads.h"
#include "server/http/Response.h"

namespace brisquel::server {

class BoundedServer;
class Certificate;

// Answers GET requests on one port for as long as it lives: over HTTPS with a certificate, else over HTTP.
class Listener {
 public:
  // The client is the address that the request came from, as the per-address limits group it (AddressGroup.h).
  using Handler = std::function<Response(std::string_view path, std::string_view payload, std::string_view requestId,
                                         std::string_view client)>;

  Listener(const std::string& host, int port, const Certificate* certificate, Handler handler,
           ConnectionLimits limits = {});
  ~Listener();

  int Port() const { return _port; }

 private:
  void Bind(const std::string& host);

  int _port;
  ConnectionThreads _connections;
  std::shared_ptr<SSL_CTX> _tls;  // None for plain HTTP.
  std::unique_ptr<BoundedServer> _http;
  std::thread _acceptor;
};

}  // namespace brisquel::server

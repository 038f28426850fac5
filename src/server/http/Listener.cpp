#include "server/http/Listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include "rules/wire/Wire.h"
#include "server/auth/Certificate.h"

namespace brisquel::server {
namespace {

constexpr char kPayloadParameter[] = "pValue";
constexpr time_t kKeepAliveSeconds = 900;
constexpr time_t kPlainIdleSeconds = 2;

class ConnectionQueue : public httplib::TaskQueue {
 public:
  explicit ConnectionQueue(ConnectionThreads& threads) : _threads(threads) {}
  void enqueue(std::function<void()> connection) override { _threads.Serve(std::move(connection)); }
  void shutdown() override { _threads.Join(); }

 private:
  ConnectionThreads& _threads;
};

// The HTTP library does not show its sockets, but the handshake does.
void WatchHandshake(const SSL* ssl, int event, int) {
  if (!(event & SSL_CB_HANDSHAKE_START)) return;
  static_cast<ConnectionThreads*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)))->Watch(SSL_get_fd(ssl));
}

std::unique_ptr<httplib::Server> MakeHttps(const Certificate& certificate, ConnectionThreads& connections) {
  auto https = std::make_unique<httplib::SSLServer>([&](SSL_CTX& context) {
    SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION);
    SSL_CTX_set_app_data(&context, &connections);
    SSL_CTX_set_info_callback(&context, WatchHandshake);
    return certificate.InstallIn(context);
  });
  https->set_keep_alive_max_count(std::numeric_limits<int>::max());
  https->set_keep_alive_timeout(kKeepAliveSeconds);
  return https;
}

// A plain connection is cheap to make, so none is kept: it could not be hung up.
std::unique_ptr<httplib::Server> MakeHttp() {
  auto http = std::make_unique<httplib::Server>();
  http->set_keep_alive_max_count(1);
  http->set_keep_alive_timeout(kPlainIdleSeconds);
  return http;
}

}  // namespace

Listener::Listener(const std::string& host, int port, const Certificate* certificate, Handler handler)
    : _port(port), _http(certificate ? MakeHttps(*certificate, _connections) : MakeHttp()) {
  _http->new_task_queue = [this] { return new ConnectionQueue(_connections); };
  _http->set_tcp_nodelay(true);
  _http->set_pre_routing_handler(
      [answer = std::move(handler)](const httplib::Request& request, httplib::Response& reply) {
        Response response = request.method == "GET" ? answer(request.path, request.get_param_value(kPayloadParameter),
                                                             request.get_header_value(rules::kRequestIdHeader))
                                                    : Response{Response::kBadRequest};
        reply.status = response.status;
        reply.body = std::move(response.body);
        reply.set_header("Content-Type", "application/octet-stream");
        return httplib::Server::HandlerResponse::Handled;
      });
  Bind(host);

  _acceptor = std::thread([this] { _http->listen_after_bind(); });
  // A stop that came before this would be ignored.
  while (!_http->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
  _http->stop();
  _connections.HangUp();
  _acceptor.join();
}

void Listener::Bind(const std::string& host) {
  int listening = -1;
  // The library's own choice, SO_REUSEPORT, would let two servers share a port unnoticed.
  _http->set_socket_options([&listening](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening = socket;
  });
  if (_port == 0) {
    _port = _http->bind_to_any_port(host);
  } else if (!_http->bind_to_port(host, _port)) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, _port));
  }
  if (_port < 0) throw std::runtime_error("cannot listen on " + host);
  _http->set_socket_options(nullptr);
  // With the library's backlog of five, a burst of connections waits a second.
  listen(listening, SOMAXCONN);
}

}  // namespace brisquel::server

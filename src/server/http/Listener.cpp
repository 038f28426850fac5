#include "server/http/Listener.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

#include "rules/wire/Wire.h"
#include "server/AllocationReserve.h"
#include "server/auth/Certificate.h"
#include "server/data/Files.h"
#include "server/http/AddressGroup.h"
#include "server/http/BoundedServer.h"

namespace brisquel::server {
namespace {

constexpr char kPayloadParameter[] = "pValue";
constexpr char kContentType[] = "application/octet-stream";
constexpr size_t kPieceSize = 64 * 1024;
// A plain connection is cheap to make, so none is kept.
constexpr auto kPlainIdleWait = std::chrono::seconds(2);
// TLS 1.2 offers only suites with forward secrecy and authenticated encryption; TLS 1.3 has no others.
constexpr char kTls12Suites[] = "ECDHE+AESGCM:ECDHE+CHACHA20";

class ConnectionQueue : public httplib::TaskQueue {
 public:
  explicit ConnectionQueue(ConnectionThreads& threads) : _threads(threads) {}
  void enqueue(std::function<void()> connection) override { _threads.Serve(std::move(connection)); }
  void shutdown() override { _threads.Join(); }

 private:
  ConnectionThreads& _threads;
};

std::shared_ptr<SSL_CTX> MakeTls(const Certificate* certificate) {
  if (!certificate) return nullptr;
  std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (!context) throw std::bad_alloc();
  SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
  SSL_CTX_set_options(context.get(), SSL_OP_NO_COMPRESSION);
  if (SSL_CTX_set_cipher_list(context.get(), kTls12Suites) != 1) throw std::runtime_error("cannot set the TLS suites");
  if (!certificate->InstallIn(*context)) throw std::runtime_error("cannot use the certificate");
  return context;
}

// Each piece is read as the peer takes the one before, so a slow download holds no more than one piece.
void SendInPieces(std::shared_ptr<const FilePieces> file, httplib::Response& reply) {
  const size_t size = file->Size();
  if (size == 0) return reply.set_header("Content-Type", kContentType);
  reply.set_content_provider(
      size, kContentType,
      [file = std::move(file), piece = std::string()](size_t offset, size_t length, httplib::DataSink& sink) mutable {
        piece.resize(std::min(length, kPieceSize));
        // A file cut short meanwhile ends the connection, and the length already sent shows the reply incomplete.
        return file->Read(offset, piece.data(), piece.size()) && sink.write(piece.data(), piece.size());
      });
}

BoundedServer::Timing TimingOf(const Certificate* certificate, const ConnectionLimits& limits) {
  const std::chrono::seconds send(limits.sendSeconds);
  if (!certificate) {
    return {.idle = kPlainIdleWait, .send = send, .keeps = false, .pausedReadersWait = limits.repliesGiveWay};
  }
  return {.idle = std::chrono::seconds(limits.idleSeconds), .send = send, .pausedReadersWait = limits.repliesGiveWay};
}

}  // namespace

Listener::Listener(const std::string& host, int port, const Certificate* certificate, Handler handler,
                   ConnectionLimits limits)
    : _port(port),
      _connections(limits),
      _tls(MakeTls(certificate)),
      _http(std::make_unique<BoundedServer>(_connections, _tls.get(), TimingOf(certificate, limits))) {
  _http->new_task_queue = [this] { return new ConnectionQueue(_connections); };
  _http->set_tcp_nodelay(true);
  _http->set_pre_routing_handler(
      [this, answer = std::move(handler)](const httplib::Request& request, httplib::Response& reply) {
        KeepAllocationReserve();
        // One that gave way meanwhile is closed already: what it asked is left undone rather than its reply lost.
        if (!_connections.RequestBegins()) {
          reply.status = Response::kUnavailable;
          reply.set_header("Retry-After", std::to_string(BoundedServer::kRetryAfterSeconds));
          return httplib::Server::HandlerResponse::Handled;
        }
        Response response = request.method == "GET" ? answer(request.path, request.get_param_value(kPayloadParameter),
                                                             request.get_header_value(rules::kRequestIdHeader),
                                                             AddressGroup(request.remote_addr))
                                                    : Response{Response::kBadRequest};
        reply.status = response.status;
        if (response.file) {
          SendInPieces(std::move(response.file), reply);
        } else {
          reply.body = std::move(response.body);
          reply.set_header("Content-Type", kContentType);
        }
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

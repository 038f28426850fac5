#include "server/http/BoundedServer.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/Channel.h"
#include "server/http/RequestStream.h"

namespace brisquel::server {
namespace {

using Clock = Channel::Clock;

constexpr auto kHandshakeWait = std::chrono::seconds(5);
constexpr auto kHeadWait = std::chrono::seconds(5);  // From a request's first byte to its empty line.

// TLS would need a handshake to say more than the close itself.
void SayBusy(int socket, bool tls) {
  if (tls) return;
  static const std::string busy = fmt::format(
      "HTTP/1.1 503 Service Unavailable\r\nRetry-After: {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
      BoundedServer::kRetryAfterSeconds);
  send(socket, busy.data(), busy.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

// A request that says it has a body, which none of ours has: the body is not read, so nothing may follow on the
// connection.
bool CarriesBody(const httplib::Request& request) {
  const std::string length = request.get_header_value("Content-Length");
  return request.has_header("Transfer-Encoding") || (!length.empty() && length != "0");
}

// The stream whose request this thread answers, for the library's last look at each reply.
thread_local const RequestStream* tAnswered = nullptr;

// Names the stream to Finish for as long as it serves.
struct Answering {
  explicit Answering(const RequestStream& stream) { tAnswered = &stream; }
  ~Answering() { tAnswered = nullptr; }
  Answering(const Answering&) = delete;
};

// The library's Keep-Alive header names a fixed time and count, where a connection here serves any number of
// requests, and waits less for the next one while newcomers wait: no figure would be true, so none is given. A reply
// after which the connection ends says so.
void Finish(const httplib::Request&, httplib::Response& reply) {
  reply.headers.erase("Keep-Alive");
  if (tAnswered && tAnswered->Spent() && !reply.has_header("Connection")) reply.set_header("Connection", "close");
}

}  // namespace

BoundedServer::BoundedServer(ConnectionThreads& connections, SSL_CTX* tls, Timing timing)
    : _connections(connections), _tls(tls), _timing(timing) {
  set_post_routing_handler(Finish);
}

bool BoundedServer::process_and_close_socket(socket_t socket) {
  if (ConnectionThreads::Refused()) {
    SayBusy(socket, _tls);
  } else {
    try {
      Converse(socket);
    } catch (...) {
      // An allocation that fails ends this connection alone.
    }
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return true;
}

void BoundedServer::Converse(int socket) {
  if (!_connections.Enter(socket)) return SayBusy(socket, _tls);
  Channel channel(socket, _tls, _timing.pausedReadersWait);
  if (!channel.Handshake(Clock::now() + kHandshakeWait)) return;
  RequestStream stream(channel, _timing.send);
  const Answering answering(stream);
  for (;;) {
    if (!stream.WaitForRequest(Clock::now() + _timing.idle)) return;
    stream.BeginRequest(Clock::now() + kHeadWait);
    // Its reply says so when this is its last request, so that the peer does not send another.
    const bool last = !_timing.keeps || _connections.LastRequest();
    bool closes = false;
    const bool replied = process_request(stream, last, closes, [&stream](httplib::Request& request) {
      if (CarriesBody(request)) stream.EndAfterReply();
    });
    _connections.Answered();
    if (!replied || closes || stream.Spent() || last) return;
  }
}

}  // namespace brisquel::server

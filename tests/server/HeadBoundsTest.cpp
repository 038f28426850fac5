#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>

#include "server/HttpsClient.h"
#include "server/http/Response.h"
#include "support/RawConnection.h"
#include "support/TemporaryFolder.h"
#include "support/TestServerOptions.h"

namespace brisquel::server {
namespace {

constexpr size_t kEndless = 1024 * 1024;  // Far past any bound; the server closes long before it is all sent.
constexpr auto kClosedWithin = std::chrono::seconds(1);

std::string Headers(int count, size_t length) {
  std::string headers;
  for (int header = 0; header < count; ++header) {
    headers += fmt::format("X-Filler-{}: {}\r\n", header, std::string(length, 'f'));
  }
  return headers;
}

struct Head {
  const char* name;
  std::string bytes;
  bool served;
};

// The game's requests are a few hundred bytes, but a head up to the bounds is still read whole.
const Head kHeads[] = {
    {"AtTheBounds", "GET /media/home_ui HTTP/1.1\r\n" + Headers(7, 8000) + Headers(92, 10) + "\r\n", true},
    {"EndlessRequestLine", "GET /" + std::string(kEndless, 'a'), false},
    {"EndlessHeader", "GET /media/home_ui HTTP/1.1\r\nX-Filler: " + std::string(kEndless, 'f'), false},
    {"HeaderPastItsBound", "GET /media/home_ui HTTP/1.1\r\n" + Headers(1, 8300) + "\r\n", false},
    {"TooManyHeaders", "GET /media/home_ui HTTP/1.1\r\n" + Headers(101, 10) + "\r\n", false},
    {"HeadPastItsBound", "GET /media/home_ui HTTP/1.1\r\n" + Headers(9, 8000) + "\r\n", false},
    {"EndlessHeaders", "GET /media/home_ui HTTP/1.1\r\n" + Headers(100'000, 10), false},
};

class HeadBounds : public testing::TestWithParam<std::tuple<bool, Head>> {
 protected:
  HeadBounds() { SSL_CTX_set_min_proto_version(_tls.get(), TLS1_2_VERSION); }

  TemporaryFolder _folder;
  Server _server{TestServerOptions(_folder.Path())};
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _tls{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
};

// Past a bound, the connection is closed while the head is still coming, with at most a refusal.
TEST_P(HeadBounds, AreKeptWhileTheHeadIsRead) {
  const auto& [backend, head] = GetParam();
  RawConnection connection(backend ? BackendPort(_server) : MediaPort(_server), "127.0.0.1",
                           backend ? _tls.get() : nullptr);
  ASSERT_TRUE(connection.handshaken);
  connection.Send(head.bytes);
  if (head.served) {
    EXPECT_THAT(connection.ReadReply(), testing::AnyOf(Response::kOk, Response::kBadRequest, Response::kNotFound));
  } else {
    EXPECT_THAT(connection.ReadReply(kClosedWithin), testing::AnyOf(0, Response::kBadRequest));
    EXPECT_TRUE(connection.Closed(kClosedWithin));
  }

  // And the server goes on serving.
  auto player = ConnectTo(_server);
  EXPECT_EQ(SendOver(player, _server, "user/guestSignIn", {"", "N"})->status, 200);
}

INSTANTIATE_TEST_SUITE_P(Ports, HeadBounds, testing::Combine(testing::Bool(), testing::ValuesIn(kHeads)),
                         [](const auto& port) {
                           return std::string(std::get<0>(port.param) ? "Backend" : "Bundles") +
                                  std::get<1>(port.param).name;
                         });

// No request of the backend has a body, so none is read: what a client sends as one is never taken for a request,
// however its length is told: once, twice, folded over two lines, or by an encoding.
TEST(Body, IsNeverReadAsTheNextRequest) {
  const TemporaryFolder folder;
  const Server server(TestServerOptions(folder.Path()));
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
  const std::string smuggled = "GET /api/user/guestSignIn.php HTTP/1.1\r\nHost: brisquel\r\n\r\n";
  const std::string length = std::to_string(smuggled.size());
  const std::string kFramings[] = {
      "Content-Length: " + length + "\r\n",
      "Content-Length: 0\r\nContent-Length: " + length + "\r\n",
      "content-length: 0\r\nCONTENT-LENGTH : " + length + "\r\n",
      "Content-Length: 0\r\nX-Filler: f\r\n Content-Length: " + length + "\r\n",
      "Content-Length:\r\n " + length + "\r\n",
      "Content-Length: 0\r\nTransfer-Encoding: chunked\r\n",
      "Transfer-Encoding:\r\n\tchunked\r\n",
  };
  for (const std::string& framing : kFramings) {
    SCOPED_TRACE(framing);
    RawConnection connection(BackendPort(server), "127.0.0.1", tls.get());
    ASSERT_TRUE(connection.Send(fmt::format("GET /api/user/guestSignIn.php HTTP/1.1\r\n{}\r\n{}", framing, smuggled)));
    EXPECT_THAT(connection.ReadReply(), testing::AnyOf(0, Response::kBadRequest));
    EXPECT_EQ(connection.ReadReply(kClosedWithin), 0);
    EXPECT_TRUE(connection.Closed(kClosedWithin));
  }
}

}  // namespace
}  // namespace brisquel::server

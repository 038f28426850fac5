#include <filesystem>
#include <fstream>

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

using testing::HasSubstr;
using testing::Not;

constexpr auto kClosedWithin = std::chrono::seconds(1);
constexpr char kBundle[] = "small";
constexpr size_t kBundleSize = 100'000;
constexpr int kPipelined = 8;  // More than any count that a reply could name.
constexpr int kManyRanges = 2000;
constexpr char kPastAnyLength[] = "99999999999999999999";  // Past 64 bits.

ServerOptions WithBundles(const std::filesystem::path& folder) {
  ServerOptions options = TestServerOptions(folder);
  options.bundlesFolder = folder / "bundles";
  std::filesystem::create_directories(options.bundlesFolder);
  std::ofstream(options.bundlesFolder / kBundle, std::ios::binary) << std::string(kBundleSize, 'b');
  return options;
}

// Raw requests to one port: the backend's (true) or the bundles'.
class Requests : public testing::Test {
 protected:
  Requests() { SSL_CTX_set_min_proto_version(_tls.get(), TLS1_2_VERSION); }

  // A path that each port answers whole: the backend with a refusal of its payload, the bundle port with the file.
  static std::string PathOn(bool backend) {
    return backend ? "/api/importTables/importByUser.php?pValue=x" : fmt::format("/media/{}", kBundle);
  }
  static std::string Request(bool backend, std::string_view headers = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: brisquel\r\n{}\r\n", PathOn(backend), headers);
  }

  std::unique_ptr<RawConnection> Connect(bool backend) const {
    auto connection = std::make_unique<RawConnection>(backend ? BackendPort(_server) : MediaPort(_server), "127.0.0.1",
                                                      backend ? _tls.get() : nullptr);
    EXPECT_TRUE(connection->handshaken);
    return connection;
  }

  // The whole reply to the bytes on a connection of their own, or "" when none comes.
  std::string Ask(bool backend, std::string_view bytes) const {
    const auto connection = Connect(backend);
    std::string reply;
    if (!connection->Send(bytes) || connection->ReadReply(RawConnection::kWait, &reply) == 0) return "";
    return reply;
  }

  TemporaryFolder _folder;
  Server _server{WithBundles(_folder.Path())};
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _tls{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
};

class OnEachPort : public Requests, public testing::WithParamInterface<bool> {};

struct Head {
  const char* name;
  const char* bytes;  // With the path and the length of the request that follows it.
};

// Heads that the library cannot read, or that another reader would read another way: each would let what follows,
// here a request of its own, pass for the next request.
const Head kMalformedHeads[] = {
    {"NewerVersion", "GET {path} HTTP/1.2\r\nHost: brisquel\r\nX-Filler: f\r\n\r\n"},
    {"LowerCaseMethod", "get {path} HTTP/1.1\r\nHost: brisquel\r\nX-Filler: f\r\n\r\n"},
    {"BareLineFeeds", "GET {path} HTTP/1.1\nHost: brisquel\nX-Filler: f\n\n"},
    {"BareLineFeedsInTheHeaders", "GET {path} HTTP/1.1\r\nHost: brisquel\nContent-Length: {length}\n\r\n"},
    {"BareCarriageReturn", "GET {path} HTTP/1.1\r\nHost: brisquel\rContent-Length: {length}\r\n\r\n"},
    {"FoldedLength", "GET {path} HTTP/1.1\r\nHost: brisquel\r\n Content-Length: {length}\r\n\r\n"},
    {"FoldedHeader", "GET {path} HTTP/1.1\r\nX-Filler: f\r\n\tf\r\nHost: brisquel\r\n\r\n"},
    {"SpaceBeforeTheColon", "GET {path} HTTP/1.1\r\nHost: brisquel\r\nContent-Length : {length}\r\n\r\n"},
};

class MalformedHeads : public Requests, public testing::WithParamInterface<std::tuple<bool, Head>> {};

// Each is refused once, in a reply that says the connection ends, and nothing after it is read as a request.
TEST_P(MalformedHeads, AreAnsweredOnceAndClosed) {
  const auto& [backend, head] = GetParam();
  const std::string next = Request(backend);
  const auto connection = Connect(backend);
  ASSERT_TRUE(connection->Send(
      fmt::format(fmt::runtime(head.bytes), fmt::arg("path", PathOn(backend)), fmt::arg("length", next.size())) +
      next));
  std::string reply;
  EXPECT_EQ(connection->ReadReply(RawConnection::kWait, &reply), Response::kBadRequest);
  EXPECT_THAT(reply, HasSubstr("\r\nConnection: close\r\n"));
  EXPECT_EQ(connection->ReadReply(kClosedWithin), 0);
  EXPECT_TRUE(connection->Closed(kClosedWithin));
}

INSTANTIATE_TEST_SUITE_P(Ports, MalformedHeads, testing::Combine(testing::Bool(), testing::ValuesIn(kMalformedHeads)),
                         [](const auto& port) {
                           return std::string(std::get<0>(port.param) ? "Backend" : "Bundles") +
                                  std::get<1>(port.param).name;
                         });

// Every Range is ignored, as HTTP allows, and so is one that does not parse, as it must be when its unit is unknown:
// the reply is the one to the same request without it.
TEST_P(OnEachPort, IgnoreRangesThatDoNotParse) {
  const bool backend = GetParam();
  const std::string whole = Ask(backend, Request(backend));
  ASSERT_THAT(whole, HasSubstr(backend ? "400 Bad Request" : "200 OK"));
  std::string manyWholes = "range: 0-";  // Of no unit, each the whole file.
  for (int range = 1; range < kManyRanges; ++range) manyWholes += ",0-";
  for (const std::string& header :
       {std::string("Range: items=0-1"), std::string("Range: bytes=5-1"), std::string("Range: bytes= 0 - 1"),
        std::string("RANGE:bytes=0-") + kPastAnyLength, manyWholes}) {
    EXPECT_EQ(Ask(backend, Request(backend, header + "\r\n")), whole) << header.substr(0, 30);
  }
}

// A connection serves any number of requests on the backend's port, one on the bundles', and waits less for the next
// while newcomers wait: a reply names no count or time that it would keep to.
TEST_P(OnEachPort, RepliesNameNoFiguresOfAKeptConnection) {
  const bool backend = GetParam();
  const int requests = backend ? kPipelined : 1;
  const auto connection = Connect(backend);
  std::string pipelined;
  for (int request = 0; request < requests; ++request) pipelined += Request(backend);
  ASSERT_TRUE(connection->Send(pipelined));
  for (int request = 0; request < requests; ++request) {
    std::string reply;
    EXPECT_NE(connection->ReadReply(RawConnection::kWait, &reply), 0) << request;
    EXPECT_THAT(reply, Not(HasSubstr("Keep-Alive"))) << request;
    if (!backend) {
      EXPECT_THAT(reply, HasSubstr("\r\nConnection: close\r\n"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ports, OnEachPort, testing::Bool(),
                         [](const auto& port) { return port.param ? "Backend" : "Bundles"; });

}  // namespace
}  // namespace brisquel::server

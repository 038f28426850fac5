#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/Listener.h"

namespace brisquel::server {
namespace {

// The guest limit counts what the listener names as the client, so each address of a /64 must be named as one.
TEST(Listener, NamesAnIpv6ClientByItsSlash64) {
  std::string client;
  const Listener listener("::1", 0, nullptr, [&](auto, auto, auto, std::string_view from) {
    client = from;
    return Response{};
  });
  const int connection = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in6 server{.sin6_family = AF_INET6, .sin6_port = htons(static_cast<uint16_t>(listener.Port()))};
  inet_pton(AF_INET6, "::1", &server.sin6_addr);
  ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
  constexpr std::string_view kRequest = "GET /any HTTP/1.1\r\nHost: brisquel\r\n\r\n";
  ASSERT_EQ(send(connection, kRequest.data(), kRequest.size(), MSG_NOSIGNAL), std::ssize(kRequest));
  char reply[1024];
  EXPECT_GT(recv(connection, reply, sizeof reply, 0), 0);
  close(connection);
  EXPECT_EQ(client, "::/64");
}

}  // namespace
}  // namespace brisquel::server

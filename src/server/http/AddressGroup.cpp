#include "server/http/AddressGroup.h"

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace brisquel::server {
namespace {

constexpr size_t kPrefixBytes = 8;  // A /64

}  // namespace

std::string AddressGroup(std::string_view address) {
  in6_addr bytes{};
  // A link-local peer comes with its zone ("fe80::3%lo"), which names our own interface, not the peer.
  const std::string text(address.substr(0, address.find('%')));
  if (inet_pton(AF_INET6, text.c_str(), &bytes) != 1) return text;
  char written[INET6_ADDRSTRLEN] = "";
  if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
    inet_ntop(AF_INET, &bytes.s6_addr[sizeof bytes.s6_addr - sizeof(in_addr)], written, sizeof written);
    return written;
  }
  std::fill(std::begin(bytes.s6_addr) + kPrefixBytes, std::end(bytes.s6_addr), 0);
  inet_ntop(AF_INET6, &bytes, written, sizeof written);
  return std::string(written) + "/64";
}

}  // namespace brisquel::server

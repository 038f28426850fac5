#include "server/http/BytesTaken.h"

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace brisquel::server {

uint64_t BytesTaken(int socket) {
  tcp_info info{};
  socklen_t length = sizeof info;
  if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return 0;
  // An older kernel gives a shorter form, without the count.
  if (length < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked) return 0;
  return info.tcpi_bytes_acked;
}

}  // namespace brisquel::server

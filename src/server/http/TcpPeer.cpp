/*
 * Asks the kernel for a socket's TCP_INFO and answers from single fields of it, falling back to 0
 * or false when the field was not filled in.
 */
#include "server/http/TcpPeer.h"

#include <cstddef>

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace brisquel::server {
namespace {

constexpr int kUnansweredProbesOfAPeerGone = 2;

// False where the kernel gives no form that holds the field, as an older one gives a shorter form.
template <typename Field>
bool Look(int socket, tcp_info& info, const Field& field) {
  socklen_t length = sizeof info;
  if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return false;
  const auto* start = reinterpret_cast<const char*>(&info);
  // The field must end within the bytes written: one of 8 bytes at offset 120 needs a length of at
  // least 128.
  return length >= static_cast<socklen_t>(reinterpret_cast<const char*>(&field) - start + sizeof field);
}

}  // namespace

uint64_t BytesTaken(int socket) {
  tcp_info info{};
  if (!Look(socket, info, info.tcpi_bytes_acked)) return 0;
  return info.tcpi_bytes_acked;
}

bool PausedButThere(int socket, std::chrono::milliseconds quiet) {
  tcp_info info{};
  if (!Look(socket, info, info.tcpi_notsent_bytes)) return false;
  const bool heldBack = info.tcpi_unacked == 0 && info.tcpi_notsent_bytes > 0;
  // Both signs are needed, so unanswered probes soon after an acknowledgement do not yet count as
  // gone.
  const bool gone = info.tcpi_probes >= kUnansweredProbesOfAPeerGone &&
                    info.tcpi_last_ack_recv >= static_cast<uint64_t>(quiet.count());
  return heldBack && !gone;
}

}  // namespace brisquel::server

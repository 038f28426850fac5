#pragma once

#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brisquel {

// Runs the action on a thread of its own, in a network namespace of that thread alone whose loopback is shaped like a
// player's real link: an MTU of 1500 and a kernel rate limiter on what goes between 127.0.0.1 and itself. Whatever the
// action starts there, a server and the player's game, shares that link. Clients from other loopback addresses come
// as others would from elsewhere, on links of their own, unshaped: so an attack that costs the server takes no share
// of the player's link. False, with nothing run, where the kernel allows no namespace or no shaping (no right to,
// which the test program takes where it can, support/Rights.h; or no tc). The queue is the rate limiter's burst and
// the longest that a packet may wait in it: a crowded mobile link holds one to two seconds. Acknowledgements always go
// free. Where given, more of the kernel's u32 matches narrow what is shaped: from one port alone shapes what a server
// sends there, as on a link whose downstream is the crowded one.
inline constexpr char kNoShapedLink[] = "no network namespace or no tc here: the link cannot be shaped";
inline constexpr char kShortQueue[] = "burst 32kbit latency 400ms";
inline constexpr char kDeepQueue[] = "burst 64kb latency 2000ms";

inline std::string FromPort(int port) {
  return fmt::format("match ip sport {} 0xffff", port);
}

inline bool OnShapedLink(const std::string& rate, const std::function<void()>& action,
                         const std::string& queue = kShortQueue, const std::string& matches = "") {
  bool ran = false;
  std::exception_ptr failure;
  std::thread([&] {
    // Two classes that never wait, the first with the rate limiter in it; a quantum of their own keeps tc quiet.
    // Packets under 128 bytes, the acknowledgements, go by the second: a phone's uplink is not the queue of its
    // downlink.
    const std::string shape = fmt::format(
        "ip link set lo up mtu 1500 && tc qdisc add dev lo root handle 1: htb default 2 && "
        "tc class add dev lo parent 1: classid 1:1 htb rate 100gbit quantum 60000 && "
        "tc class add dev lo parent 1: classid 1:2 htb rate 100gbit quantum 60000 && "
        "tc qdisc add dev lo parent 1:1 tbf rate {1} {2} && "
        "tc filter add dev lo parent 1: prio 1 protocol ip u32 {0} match u16 0 0xff80 at 2 flowid 1:2 && "
        "tc filter add dev lo parent 1: prio 2 protocol ip u32 {0} {3} flowid 1:1",
        "match ip src 127.0.0.1/32 match ip dst 127.0.0.1/32", rate, queue, matches);
    if (unshare(CLONE_NEWNET) != 0 || std::system(shape.c_str()) != 0) return;
    ran = true;
    try {
      action();
    } catch (...) {
      failure = std::current_exception();
    }
  }).join();
  if (failure) std::rethrow_exception(failure);
  return ran;
}

// From the thread of OnShapedLink: from now on what is sent there leaves its sender and waits in a queue that never
// drains, as on a link to a phone gone out of reach. The sender's kernel sees its packets go, and no answer come back.
// At a byte a second, a first datagram takes what the rate limiter's bucket holds, and a second then stands first in
// its queue for half an hour, with all that comes after it.
inline bool FreezeTheLink() {
  if (std::system("tc qdisc replace dev lo root tbf rate 8bit burst 2000 limit 100mb") != 0) return false;
  constexpr size_t kDatagram = 1472;  // Of 1500 bytes with its heads.
  const std::string bytes(kDatagram, 'x');
  const sockaddr_in discard{.sin_family = AF_INET, .sin_port = htons(9), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const int udp = socket(AF_INET, SOCK_DGRAM, 0);
  bool sent = udp >= 0;
  for (int datagram = 0; sent && datagram < 2; ++datagram) {
    sent = sendto(udp, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&discard), sizeof discard) ==
           static_cast<ssize_t>(bytes.size());
  }
  if (udp >= 0) close(udp);
  return sent;
}

}  // namespace brisquel

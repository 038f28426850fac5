#pragma once

#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <sched.h>

namespace brisquel {

// Runs the action on a thread of its own, in a network namespace of that thread alone whose loopback is shaped like a
// real link: an MTU of 1500 and a kernel rate limiter. Whatever the action starts there, a server and its clients,
// shares that link. False, with nothing run, where the kernel allows no namespace or no shaping (not as root, no tc).
inline bool OnShapedLink(const std::string& rate, const std::function<void()>& action) {
  bool ran = false;
  std::exception_ptr failure;
  std::thread([&] {
    const std::string shape = fmt::format(
        "ip link set lo up mtu 1500 && tc qdisc add dev lo root tbf rate {} burst 32kbit latency 400ms", rate);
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

}  // namespace brisquel

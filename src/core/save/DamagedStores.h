#pragma once

#include <string>

namespace brisquel {

// The stores that opened damaged or missing beside their backup: each is an error, and the player is told once.
class DamagedStores {
 public:
  // Writes an error report for each store mended since the last call.
  static void Report();
  // Reports, and tells the player on the present screen; with none, the first screen tells.
  static void ReportAndTell();
  // Words for the first screen, given once; empty when nothing was mended.
  static std::string TakeNotice();
};

}  // namespace brisquel

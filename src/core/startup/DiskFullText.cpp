/*
 * Words the message by what is known: no size, the size needed, or also how much more to free.
 */
#include "core/startup/DiskFullText.h"

#include "core/game/GameManagerScript.h"

namespace brisquel {
namespace {

constexpr std::uintmax_t kBytesPerMegabyte = 1'000'000;

// Rounded up, so that freeing as much is enough.
std::string Megabytes(std::uintmax_t bytes) {
  // One byte gives 1'000'000 / 1'000'000 = 1, and exactly a million bytes also gives 1.
  const auto megabytes = static_cast<int64_t>((bytes + kBytesPerMegabyte - 1) / kBytesPerMegabyte);
  return GameManagerScript::NumericFormat(megabytes) + " MB";
}

}  // namespace

std::string DiskFullText(std::uintmax_t roomNeeded, std::optional<std::uintmax_t> roomFree) {
  if (roomNeeded == 0) return "The disk is full: the download needs more room. Free some and retry";
  const std::string needs = "The disk is full: the download needs " + Megabytes(roomNeeded);
  // This check also keeps the unsigned subtraction below from wrapping around when the free room
  // is no smaller than the need.
  if (!roomFree || *roomFree >= roomNeeded) return needs + ". Free some and retry";
  return fmt::format("{}. Free {} more and retry", needs, Megabytes(roomNeeded - *roomFree));
}

}  // namespace brisquel

#pragma once

#include <span>

#include "driver/Driver.h"

namespace brisquel {

// Bundles are downloaded from here, rather than asked of the backend.
inline constexpr char kDownload[] = "/media/";

// The shortest way from the home screen to one request.
struct Errand {
  // Its path, between "/api/" and ".php", or kDownload for the first bundle.
  std::string_view endpoint;
  // Parted by ", ". A name is tapped; "win" and "lose" play a level; "tutorial" plays the first run as a newcomer;
  // anything else is a line of the driver's script.
  std::string steps;
  // Changes the player that PrepareForErrands has made.
  void (*prepare)(server::Player&) = nullptr;
  PlayerKind player = PlayerKind::Rich;
};

std::span<const Errand> Errands();
bool IsDownload(const Errand& errand);
// Whether a request's URL, or the path that the server sees, is the errand's.
bool IsOfTheErrand(const Errand& errand, std::string_view url);
// Gives the player something to claim nearly everywhere.
void PrepareForErrands(server::Player& player);
// Takes the steps, but no further than to where the request has been made.
void RunErrand(Driver& game, const Errand& errand, const std::function<bool()>& isRequested);
// Takes every step but the last, and returns that one.
std::string ApproachErrand(Driver& game, const Errand& errand);
// The errand's own player, made ready by PrepareForErrands and the errand.
DriverOptions ErrandOptions(const Errand& errand);

}  // namespace brisquel

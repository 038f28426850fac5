#pragma once

#include <limits>
#include <optional>
#include <string>

#include "packer/sounds/Wave.h"

namespace brisquel::packer {

// What a finished clip should come to.
struct Standard {
  // Of the loudest stretch, in decibels against full scale: the level that every clip of its kind shares.
  double loudness;
  // 0 for the whole clip.
  double stretchSeconds = 0;
  // What its recipe asks for on top, in decibels.
  double gain = 0;
  bool loops = false;
};

// What a listener notices in a finished clip, in decibels against full scale.
struct Hearing {
  double peak = 0;
  double loudness = 0;
  // How much softer it comes from one speaker, which plays all its channels together.
  double lostInMono = 0;
  // For a loop, the jump from its last sample back to its first,
  double seam = -std::numeric_limits<double>::infinity();
  // and the loudness of its last moment, before it starts again.
  double tail = 0;
};

Hearing Listen(const Wave& wave, const Standard& standard);
// What is wrong with it: silence, clipping, a loudness far from its kind's, channels that cancel out, a click or
// a hole where it loops.
std::optional<std::string> Complaint(const Hearing& heard, const Standard& standard);

}  // namespace brisquel::packer

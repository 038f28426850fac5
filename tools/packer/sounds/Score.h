#pragma once

#include "packer/sounds/Studio.h"

namespace brisquel::packer {

// A mistake in ABC notation, and the line of the text that has it.
struct NotationError : std::runtime_error {
  NotationError(int where, const std::string& message) : runtime_error(message), line(where) {}
  int line;
};

// The instruments that scores are played on, as the build found them.
extern const char* const kSoundFont;

// ABC notation played on General MIDI instruments.
class Score {
 public:
  // Throws NotationError, also for a bar of the wrong length.
  Score(const Studio& studio, const std::string& abc);

  // Up to the last bar line, whatever still rings there.
  double Seconds() const;
  // In stereo, until the last note has died away.
  Wave Play() const;

 private:
  const Studio& _studio;
};

}  // namespace brisquel::packer

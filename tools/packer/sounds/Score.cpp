/*
 * Wraps the command-line tools for ABC: the constructor writes the text and turns it into a MIDI
 * file, which Seconds measures and Play renders. The file names are fixed, so a second Score in
 * the same Studio replaces the first one's files; finish with one before making the next. The
 * Studio must outlive the Score.
 */
#include "packer/sounds/Score.h"

#include <sstream>

namespace brisquel::packer {
namespace {

constexpr char kAbc[] = "score.abc";
constexpr char kMidi[] = "score.mid";
constexpr char kPlayed[] = "played.raw";
constexpr int kStereo = 2;

// Seconds divides by this, so it has to match the division of the MIDI files that abc2midi writes.
constexpr int kTicksPerQuarter = 480;
constexpr int kDefaultMicrosecondsPerQuarter = 500'000;
// abc2midi ends each track a little late, by less than this.
constexpr int kEndGrid = kTicksPerQuarter / 8;

// abc2midi reports mistakes in its output, and succeeds all the same.
void CheckReport(const std::string& report) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Error") && line.find("time units") == line.npos) continue;
    int number = 1;
    // "Error in line-char 5-12" gives 5; a line of another form leaves the number at 1.
    std::sscanf(line.c_str(), "%*s in line-char %d", &number);
    throw NotationError(number, line);
  }
}

}  // namespace

const char* const kSoundFont = BRISQUEL_SOUNDFONT;

Score::Score(const Studio& studio, const std::string& abc) : _studio(studio) {
  _studio.Write(kAbc, abc);
  CheckReport(_studio.Run({"abc2midi", kAbc, "-o", kMidi}));
}

double Score::Seconds() const {
  std::map<int, int> tempos{{0, kDefaultMicrosecondsPerQuarter}};
  std::vector<int> trackEnds;
  std::istringstream events(_studio.Run({"mftext", kMidi}));
  for (std::string line; std::getline(events, line);) {
    int tick = 0, tempo = 0;
    // Even when the rest does not match, the tick is already read, and the end of a track needs it
    // below.
    if (std::sscanf(line.c_str(), "Time=%d Tempo, %*[^=]=%d", &tick, &tempo) == 2) tempos[tick] = tempo;
    // Rounds down to a multiple of 60 ticks, so 1925 becomes 1920.
    if (line.ends_with("end of track")) trackEnds.push_back(tick / kEndGrid * kEndGrid);
  }
  if (trackEnds.empty()) return 0;

  // The first of several tracks holds only the tempos, and may run on past the music.
  int end = *std::max_element(trackEnds.begin() + (trackEnds.size() > 1), trackEnds.end());
  std::chrono::duration<double, std::micro> length{};
  // Walks back from the end, one tempo at a time. With 500000 from tick 0, 250000 from 960 and an
  // end at 1920, that is 0.5 plus 1 seconds. A change after the end adds nothing.
  for (auto change = tempos.rbegin(); change != tempos.rend(); ++change) {
    int start = std::min(change->first, end);
    length += std::chrono::microseconds(change->second) * double(end - start) / kTicksPerQuarter;
    end = start;
  }
  return std::chrono::duration<double>(length).count();
}

Wave Score::Play() const {
  // Reading commands from /dev/null keeps a user's own fluidsynth settings out of the result.
  _studio.Run({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(Wave::kRate), "-O", "float", "-T", "raw",
               "-F", kPlayed, kSoundFont, kMidi});
  return _studio.Load(kPlayed, kStereo);
}

}  // namespace brisquel::packer

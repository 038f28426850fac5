#include "packer/sounds/Hearing.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace brisquel::packer {
namespace {

// A sample this near full scale may already clip on the way out.
constexpr double kClippingPeak = -1;
// So far below its kind that it is as good as unheard.
constexpr double kSilenceBelow = 24;
// Farther than this from its kind, a clip stands out as too soft or too loud.
constexpr double kUnevenBeyond = 8;
// Beyond this, a tune heard from a phone's one speaker loses whole voices.
constexpr double kMonoLossBeyond = 6;
// A jump at the loop this many times larger than the steps around it is heard as a click.
constexpr double kClickTimes = 4;
constexpr double kSeamSeconds = 0.01;
// Below this, a jump is not heard at all.
constexpr double kInaudibleJump = -50;
// A loop whose last moment is this much softer than the whole seems to stop before it starts again.
constexpr double kTailSeconds = 0.25;
constexpr double kHoleBelow = 12;

// The root mean square of the steps from sample to sample, over that many frames from the first one.
double Roughness(const Wave& wave, size_t first, size_t frames) {
  double sum = 0;
  size_t steps = 0;
  const size_t channels = wave.channels;
  for (size_t frame = first + 1; frame < first + frames && frame * channels < wave.samples.size(); ++frame) {
    for (size_t channel = 0; channel < channels; ++channel) {
      const double step = wave.samples[frame * channels + channel] - wave.samples[(frame - 1) * channels + channel];
      sum += step * step;
      ++steps;
    }
  }
  return steps == 0 ? 0 : std::sqrt(sum / steps);
}

// The jump at the seam, less what the music does anyway around it; 0 when it is smooth.
double Click(const Wave& wave) {
  const size_t channels = wave.channels, frames = wave.samples.size() / channels;
  const size_t around = std::min(frames / 2, wave.SamplesIn(kSeamSeconds) / channels);
  if (around < 2) return 0;
  double jump = 0;
  for (size_t channel = 0; channel < channels; ++channel)
    jump = std::max<double>(jump, std::abs(wave.samples[channel] - wave.samples[(frames - 1) * channels + channel]));
  const double usual = std::max(Roughness(wave, 0, around), Roughness(wave, frames - around, around));
  return jump > kClickTimes * usual ? jump : 0;
}

// Its channels played together, as one speaker does.
Wave Mono(const Wave& wave) {
  Wave mono{1, std::vector<float>(wave.samples.size() / wave.channels)};
  for (size_t index = 0; index < wave.samples.size(); ++index)
    mono.samples[index / wave.channels] += wave.samples[index] / wave.channels;
  return mono;
}

}  // namespace

Hearing Listen(const Wave& wave, const Standard& standard) {
  const double stretch = standard.stretchSeconds > 0 ? standard.stretchSeconds : wave.Seconds();
  Hearing heard{.peak = wave.PeakLevel(), .loudness = wave.Loudness(stretch)};
  if (wave.channels > 1) heard.lostInMono = heard.loudness - Mono(wave).Loudness(stretch);
  if (!standard.loops) return heard;
  heard.seam = Decibels(Click(wave));
  const size_t tail = std::min(wave.samples.size(), wave.SamplesIn(kTailSeconds));
  const Wave last{wave.channels, {wave.samples.end() - tail, wave.samples.end()}};
  heard.tail = last.Loudness(last.Seconds());
  return heard;
}

std::optional<std::string> Complaint(const Hearing& heard, const Standard& standard) {
  const double asked = standard.loudness + standard.gain;
  // A gain may lift a clip above its kind, or lower it, as far as its recipe says.
  const double softest = std::min(asked, standard.loudness) - kUnevenBeyond;
  const double loudest = std::max(asked, standard.loudness) + kUnevenBeyond;
  if (!std::isfinite(heard.peak) || heard.loudness < standard.loudness - kSilenceBelow)
    return fmt::format("it is nearly silent (loudness {:.1f} dB)", heard.loudness);
  if (heard.peak > kClippingPeak) return fmt::format("it clips (peak {:.1f} dB)", heard.peak);
  if (heard.loudness < softest)
    return fmt::format("it is {:.1f} dB softer than it should be: a sharp peak holds it down (peak {:.1f} dB)",
                       asked - heard.loudness, heard.peak);
  if (heard.loudness > loudest) return fmt::format("it is {:.1f} dB louder than it should be", heard.loudness - asked);
  if (heard.lostInMono > kMonoLossBeyond)
    return fmt::format("its channels cancel out: from one speaker it is {:.1f} dB softer", heard.lostInMono);
  if (heard.seam > kInaudibleJump) return fmt::format("it clicks where it loops (a jump of {:.1f} dB)", heard.seam);
  if (standard.loops && heard.tail < heard.loudness - kHoleBelow)
    return fmt::format("it falls nearly silent before it loops (its last {} s at {:.1f} dB)", kTailSeconds, heard.tail);
  return std::nullopt;
}

}  // namespace brisquel::packer

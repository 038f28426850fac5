/*
 * Measures and edits sound in place, as interleaved float samples at one fixed rate. Levels come
 * in as decibels and become plain factors before they reach the samples. SamplesIn turns times
 * into whole frames, so offsets and lengths taken from it keep the channels in step. Silence is a
 * case apart: SetPeak leaves it alone, while SetLoudness throws, as no gain could raise it.
 */
#include "packer/sounds/Wave.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace brisquel::packer {
namespace {

constexpr double kHighestPeak = -1.5;
constexpr double kSilenceBelowPeak = -54;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.008;
// The ear, and a small speaker, make little of what lies below this.
constexpr double kBassHertz = 120;

double Factor(double decibels) {
  return std::pow(10, decibels / 20);
}

void Scale(Wave& wave, double factor) {
  for (float& sample : wave.samples) sample *= factor;
}

float Peak(const Wave& wave) {
  float peak = 0;
  for (float sample : wave.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

auto IsAudibleIn(const Wave& wave) {
  // The floor follows the wave's own peak, at about 0.002 of it for -54 dB, so a quiet recording
  // is trimmed like a loud one.
  return [floor = Peak(wave) * Factor(kSilenceBelowPeak)](float sample) { return std::abs(sample) > floor; };
}

// The running total of the power that is heard, from 0 before the first sample.
std::vector<double> Energy(const Wave& wave) {
  // The share of the gap that the bass follower closes at each sample, about 0.017. What it fails
  // to follow is the sound above the bass, and only that is summed.
  constexpr double kFollow = 2 * std::numbers::pi * kBassHertz / Wave::kRate;
  std::vector<double> energy{0}, bass(wave.channels);
  for (size_t index = 0; index < wave.samples.size(); ++index) {
    double& low = bass[index % wave.channels];
    double heard = wave.samples[index] - low;
    low += kFollow * heard;
    energy.push_back(energy.back() + heard * heard);
  }
  return energy;
}

void FadeIn(auto first, size_t length) {
  for (size_t index = 0; index < length; ++index) first[index] *= float(index) / length;
}

}  // namespace

double Decibels(double factor) {
  return factor > 0 ? 20 * std::log10(factor) : -std::numeric_limits<double>::infinity();
}

double Wave::Seconds() const {
  return double(samples.size()) / channels / kRate;
}

size_t Wave::SamplesIn(double seconds) const {
  return std::lround(seconds * kRate) * channels;
}

double Wave::PeakLevel() const {
  return Decibels(Peak(*this));
}

double Wave::Loudness(double stretchSeconds) const {
  const std::vector<double> energy = Energy(*this);
  // At least 1, since the sum is divided by it. A wave shorter than the stretch is still divided
  // by the full stretch, as if silence filled the rest.
  const size_t stretch = std::max<size_t>(SamplesIn(stretchSeconds), 1);
  double loudest = 0;
  for (size_t end = 0; end < energy.size(); ++end)
    loudest = std::max(loudest, energy[end] - energy[end - std::min(end, stretch)]);
  return Decibels(std::sqrt(loudest / stretch));
}

void Wave::Add(const Wave& other, double atSeconds) {
  size_t index = SamplesIn(atSeconds);
  samples.resize(std::max(samples.size(), index + other.samples.size()));
  for (float sample : other.samples) samples[index++] += sample;
}

void Wave::Amplify(double decibels) {
  Scale(*this, Factor(decibels));
}

void Wave::SetPeak(double level) {
  if (float peak = Peak(*this); peak > 0) Scale(*this, Factor(level) / peak);
}

void Wave::SetLoudness(double level, double stretchSeconds) {
  const double loudness = Loudness(stretchSeconds);
  if (!std::isfinite(loudness)) throw std::runtime_error("it is silent");
  Amplify(level - loudness);
}

void Wave::KeepHeadroom() {
  if (Peak(*this) > Factor(kHighestPeak)) SetPeak(kHighestPeak);
}

void Wave::TrimStart() {
  size_t silent = std::ranges::find_if(samples, IsAudibleIn(*this)) - samples.begin();
  // Rounds down to a whole frame: with 2 channels and 5 silent samples, 4 go.
  samples.erase(samples.begin(), samples.begin() + silent / channels * channels);
}

void Wave::TrimEnd() {
  size_t audible = std::find_if(samples.rbegin(), samples.rend(), IsAudibleIn(*this)).base() - samples.begin();
  samples.resize(audible / channels * channels);
}

void Wave::SoftenEdges() {
  FadeIn(samples.begin(), std::min(samples.size(), SamplesIn(kFadeInSeconds)));
  // Run backwards from the last sample, the same ramp becomes a fade-out.
  FadeIn(samples.rbegin(), std::min(samples.size(), SamplesIn(kFadeOutSeconds)));
}

void Wave::Fold(double seconds) {
  const size_t length = SamplesIn(seconds);
  if (length == 0) throw std::runtime_error("it has no length");
  // A long tail wraps more than once: with a length of 4, samples 4 and 8 both land on 0.
  for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
  samples.resize(length);
}

}  // namespace brisquel::packer

#pragma once

#include <cstddef>
#include <vector>

namespace brisquel::packer {

// Of a factor of amplitude; minus infinity for 0.
double Decibels(double factor);

// Interleaved samples. Levels are in decibels, where 0 is full scale.
struct Wave {
  static constexpr int kRate = 44100;

  int channels = 1;
  std::vector<float> samples;

  double Seconds() const;
  size_t SamplesIn(double seconds) const;
  // Of the highest sample; minus infinity for silence.
  double PeakLevel() const;
  // Of the loudest stretch of that length, as the ear weighs it; minus infinity for silence.
  double Loudness(double stretchSeconds) const;

  void Add(const Wave& other, double atSeconds);
  void Amplify(double decibels);
  void SetPeak(double level);
  // Brings the loudest stretch of that length to the level. Throws when the wave is silent.
  void SetLoudness(double level, double stretchSeconds);
  // Turns the whole wave down if it would clip.
  void KeepHeadroom();

  void TrimStart();
  void TrimEnd();
  void SoftenEdges();
  // Cuts the wave to a loop, whose start carries whatever was still ringing at its end.
  void Fold(double seconds);
};

}  // namespace brisquel::packer

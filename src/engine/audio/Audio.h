#pragma once

#include <deque>
#include <string>

#include "engine/audio/AudioClip.h"

namespace brisquel {

// One tune at a time, looped.
class MusicSource {
 public:
  void Play(const AudioClip& clip);
  void Stop();
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  bool IsPlaying() const { return _clip && !_paused; }
  // Empty after a stop.

  float Volume() const { return _volume; }
  void SetVolume(float volume);

 private:
  void SetPaused(bool paused);

  AudioClip _clip;
  float _volume = 1;
  bool _paused = false;
};

// Sounds that play once and may overlap. Its volume multiplies that of each.
class EffectsSource {
 public:
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  void Stop();

  float Volume() const { return _volume; }
  void SetVolume(float volume);

 private:
  float _volume = 1;
};

struct PlayedSound {
  std::string name;
  float volume;
};

// Without a device everything behaves the same, in silence.
class Audio {
 public:
  // Call before any clip is taken. False when there is no sound device.
  static bool OpenDevice();
  // Holds every sound where it is, while the window is hidden.
  static void SetSuspended(bool suspended);

  static MusicSource& Music();
  static EffectsSource& Effects();
  // The latest tunes and effects that were started above volume 0, oldest first.
  static std::deque<PlayedSound>& History();
};

}  // namespace brisquel

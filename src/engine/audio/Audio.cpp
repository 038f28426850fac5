/*
 * Keeps the volumes and the current tune on the game's side and passes each request on to the
 * shared Mixer. Sounds are also noted in a history, whether or not a device is open.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Math.h"
#include "engine/base/Shared.h"

namespace brisquel {
namespace {

constexpr size_t kHistoryLength = 256;

void Record(const AudioClip& clip, float volume) {
  if (volume <= 0) return;
  auto& history = Audio::History();
  history.push_back({clip.Name(), volume});
  // At most 256 entries stay; the 257th pushes out the oldest.
  if (history.size() > kHistoryLength) history.pop_front();
}

}  // namespace

void MusicSource::Play(const AudioClip& clip) {
  // Data throws on an empty clip, before the current tune or any state here has changed.
  Shared<Mixer>().PlayMusic(clip.Data(), _volume);
  Record(clip, _volume);
  _clip = clip;
  // The mixer remembers a pause across tunes, so one left from the previous tune is lifted here.
  SetPaused(false);
}

void MusicSource::Stop() {
  Shared<Mixer>().StopMusic();
  _clip = {};
}

void MusicSource::SetPaused(bool paused) {
  _paused = paused;
  Shared<Mixer>().SetMusicPaused(paused);
}

void MusicSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  Shared<Mixer>().SetMusicVolume(_volume);
}

void EffectsSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  // A scale above 1 can lift a low source volume, but not past full: 0.5 * 4 is cut to 1.
  const float volume = Clamp01(_volume * volumeScale);
  Shared<Mixer>().PlayEffect(clip.Data(), volume);
  Record(clip, volume);
}

void EffectsSource::Stop() {
  Shared<Mixer>().StopEffects();
}
void EffectsSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
}

bool Audio::OpenDevice() {
  return Shared<Mixer>().Open();
}
void Audio::SetSuspended(bool suspended) {
  Shared<Mixer>().SetSuspended(suspended);
}
MusicSource& Audio::Music() {
  return Shared<MusicSource>();
}
EffectsSource& Audio::Effects() {
  return Shared<EffectsSource>();
}
std::deque<PlayedSound>& Audio::History() {
  return Shared<std::deque<PlayedSound>>();
}

}  // namespace brisquel

/*
 * Plays one streamed tune and a fixed number of overlapping effects through SDL_mixer. SoundData
 * fetches a sound's file from its archive; an effect is decoded whole into samples, while a tune
 * stays encoded in a Stream as long as it plays. Pausing and suspending are separate flags,
 * remembered even while the device is closed, and the music runs only when neither is set.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>

#include "engine/assets/Archive.h"
#include "engine/assets/Props.h"
#include "engine/base/Log.h"
#include "engine/storage/Descriptor.h"

namespace brisquel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 12 ms: a pop is heard within a frame of its tap.
constexpr int kBufferSamples = 512;
constexpr int kAllVoices = -1;
constexpr int kForever = -1;

int MixerVolume(float volume) {
  // SDL_mixer's full volume is 128, so 0.5 becomes 64 and 0.6 becomes 77.
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

SDL_RWops* Reader(const std::string& bytes) {
  // The reader does not copy the bytes, so they must stay in place until it is closed.
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void WarnUnplayable(const SoundData& sound) {
  Log::Warning(fmt::format("cannot play the sound \"{}\"", sound.Name()));
}

// On a machine without a sound card, the system's sound library prints a page of complaints.
class MutedErrorStream {
 public:
  MutedErrorStream() { dup2(Descriptor(open("/dev/null", O_WRONLY)).Number(), STDERR_FILENO); }
  ~MutedErrorStream() { dup2(_original.Number(), STDERR_FILENO); }

 private:
  // Members are initialised before the constructor's body runs, so this saves the real error
  // stream before it is replaced.
  Descriptor _original{dup(STDERR_FILENO)};
};

}  // namespace

SoundData::SoundData(const Props& entry)
    : _archive(entry.Source()),
      _name(entry.String("name")),
      _file(entry.String("file")),
      _isMusic(entry.Flag("music")) {}

SoundData::~SoundData() {
  if (_samples) Mix_FreeChunk(_samples);
}

std::string SoundData::ReadFile() const {
  return _archive->ReadFile(_file);
}

Mix_Chunk* SoundData::Samples() {
  std::call_once(_decoded, [this] {
    // An exception that left this function would make call_once run it again for the next caller.
    // Caught here, a failure is final and the samples stay null.
    try {
      _samples = Mix_LoadWAV_RW(Reader(ReadFile()), SDL_TRUE);
    } catch (const std::exception&) {
      // Reported by whoever plays it: the log belongs to the main thread.
    }
  });
  return _samples;
}

// A tune is decoded while it plays.
struct Mixer::Stream {
  std::string bytes;
  // The music reads from the bytes while it plays, so they are declared first: they are filled
  // before it is loaded and destroyed after it is freed.
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{Mix_LoadMUS_RW(Reader(bytes), SDL_TRUE), Mix_FreeMusic};
};

Mixer::Mixer() = default;

Mixer::~Mixer() {
  if (!_open) return;
  StopMusic();
  StopEffects();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Open() {
  const MutedErrorStream muted;
  // Covers two cases: true if the device was open already, false if the audio system did not
  // start.
  if (_open || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return _open;
  // The format is fixed, so that the system resamples the mix and no clip has to be.
  _open = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
  if (!_open) {
    // Balances the start above, so that a later call can try again from the beginning.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kVoices);
  return true;
}

void Mixer::SetSuspended(bool suspended) {
  _suspended = suspended;
  if (!_open) return;
  // This touches the effect channels alone. The music goes through ApplyMusicPause, so a tune that
  // was paused before the suspension stays paused after it.
  suspended ? Mix_Pause(kAllVoices) : Mix_Resume(kAllVoices);
  ApplyMusicPause();
}

void Mixer::PlayMusic(const std::shared_ptr<SoundData>& sound, float volume) {
  if (!_open) return;
  // The old tune is halted and freed before the new file is read, so a file that cannot be read
  // leaves silence.
  StopMusic();
  _music.reset(new Stream{sound->ReadFile()});
  SetMusicVolume(volume);
  if (!_music->music || Mix_PlayMusic(_music->music.get(), kForever) != 0) WarnUnplayable(*sound);
}

void Mixer::StopMusic() {
  if (_open) Mix_HaltMusic();
  _music.reset();
}

void Mixer::SetMusicPaused(bool paused) {
  _musicPaused = paused;
  if (_open) ApplyMusicPause();
}

void Mixer::ApplyMusicPause() {
  _musicPaused || _suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::SetMusicVolume(float volume) {
  if (_open) Mix_VolumeMusic(MixerVolume(volume));
}

void Mixer::PlayEffect(const std::shared_ptr<SoundData>& sound, float volume) {
  // An effect asked for during suspension is dropped, not played later.
  if (!_open || _suspended || volume <= 0) return;
  Mix_Chunk* samples = sound->Samples();
  if (!samples) return WarnUnplayable(*sound);

  int voice = Mix_GroupAvailable(kAllVoices);
  // With all 32 voices busy, the one that started longest ago is taken over. GroupOldest gives -1
  // when it finds none, which becomes voice 0.
  if (voice < 0) voice = std::max(Mix_GroupOldest(kAllVoices), 0);
  Mix_Volume(voice, MixerVolume(volume));
  Mix_PlayChannel(voice, samples, 0);
  // Replaced only after the voice has switched to the new samples, since this may free the old
  // ones.
  _voices[voice] = sound;
}

void Mixer::StopEffects() {
  if (_open) Mix_HaltChannel(kAllVoices);
  // Released after the halt, so no channel still plays samples that are being freed.
  _voices = {};
}

}  // namespace brisquel

#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>

struct Mix_Chunk;

namespace brisquel {

class Archive;
class Props;

// What the copies of a clip share.
class SoundData {
 public:
  explicit SoundData(const Props& entry);
  ~SoundData();

  const std::string& Name() const { return _name; }
  bool IsMusic() const { return _isMusic; }
  std::string ReadFile() const;
  // Decoded once, by the first thread that asks. Null when the file is damaged. The device must be open.
  Mix_Chunk* Samples();

 private:
  std::shared_ptr<const Archive> _archive;
  std::string _name;
  std::string _file;
  bool _isMusic;
  std::once_flag _decoded;
  Mix_Chunk* _samples = nullptr;
};

// The sound device. While it is not open, every call does nothing.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  bool Open();
  bool IsOpen() const { return _open; }
  void SetSuspended(bool suspended);

  void PlayMusic(const std::shared_ptr<SoundData>& sound, float volume);
  void StopMusic();
  void SetMusicPaused(bool paused);
  void SetMusicVolume(float volume);

  void PlayEffect(const std::shared_ptr<SoundData>& sound, float volume);
  void StopEffects();

 private:
  struct Stream;
  static constexpr int kVoices = 32;

  void ApplyMusicPause();

  std::unique_ptr<Stream> _music;
  // Keeps each voice's sound alive when its bundle is unloaded.
  std::array<std::shared_ptr<SoundData>, kVoices> _voices;
  bool _open = false;
  bool _suspended = false;
  bool _musicPaused = false;
};

}  // namespace brisquel

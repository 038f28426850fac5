#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace brisquel {

// The soundtrack, the effects and the vibration, at the player's volumes. An unknown name throws.
class MusicManager {
 public:
  // Keys of Preferences, all floats.
  static constexpr char kMusicPreference[] = "OptionsMusic";
  static constexpr char kSfxPreference[] = "OptionsSfx";
  static constexpr char kVibrationPreference[] = "OptionsVibration";

  // Takes the stored volumes, and begins to decode the effects.
  static void Load();

  // A tune of the bundle "soundtracks". The one that is playing goes on without a restart.
  static void PlayMusic(std::string_view clip);
  static void PlayMusic(std::string_view clip, const AudioClip& audioClip);
  // Stops the effects too.
  static void StopMusic();
  static void PauseMusic();
  static void ResumeMusic();
  static const std::string& ActiveSoundtrack();
  // The options screen's preview: it changes neither the stored volume nor the active soundtrack.
  static void OptionsPlayTestMusic(float volumeScale);

  // By name, effects and voices are of the bundle "effects", and pop sounds of "gameplay_sfx_pops".
  static bool HasEffect(std::string_view clip);
  static void PlayEffect(std::string_view clip, float volumeScale = 1);
  static void PlayEffect(const AudioClip& clip, float volumeScale = 1);
  static void PlayBundleEffect(std::string_view bundle, std::string_view clip, float volumeScale = 1);
  static void PlayVoiceEffect(std::string_view clip, float volumeScale = 1);
  static void PlayPopEffect(std::string_view clip, float volumeScale = 1);
  static void Vibrate();

  // The setters do not touch the preferences.
  static float MusicVolumeScale();
  static void SetMusicVolumeScale(float value);
  static float EffectsVolumeScale();
  static void SetEffectsVolumeScale(float value);
  static bool IsVibrationOn();
  static void SetVibration(bool value);
};

}  // namespace brisquel

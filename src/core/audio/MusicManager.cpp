/*
 * Plays the soundtrack through one audio source and the effects through another, and switches the
 * vibration. The music volume, the vibration switch and the name of the active tune are kept in
 * one shared Sound, while the effects volume lives in the effects source itself. Clips asked for
 * by name come from bundles that load on first use.
 */
#include "core/audio/MusicManager.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Preferences.h"
#include "platform/Platform.h"

namespace brisquel {
namespace {

constexpr char kSoundtracksBundle[] = "soundtracks";
constexpr char kEffectsBundle[] = "effects";
constexpr char kPopEffectsBundle[] = "gameplay_sfx_pops";
constexpr char kTestSoundtrack[] = "MainMenuST";
constexpr float kDefaultMusicVolume = 0.4f;

struct Sound {
  std::string _activeSoundtrack;
  float _musicVolumeScale = kDefaultMusicVolume;
  bool _vibrationOn = true;
};

AudioClip Soundtrack(std::string_view name) {
  return AssetBundlesManager::GetAsset<AudioClip>(kSoundtracksBundle, name);
}

}  // namespace

void MusicManager::Load() {
  SetMusicVolumeScale(Preferences::GetFloat(kMusicPreference, kDefaultMusicVolume));
  SetEffectsVolumeScale(Preferences::GetFloat(kSfxPreference, 1));
  // The switch is stored as a float: above 0 is on, and with nothing stored it starts on.
  SetVibration(Preferences::GetFloat(kVibrationPreference, 1) > 0);
  AudioClip::PreloadBundle(kEffectsBundle);
}

void MusicManager::PlayMusic(std::string_view clip) {
  PlayMusic(clip, Soundtrack(clip));
}

void MusicManager::PlayMusic(std::string_view clip, const AudioClip& audioClip) {
  // At volume 0 the tune neither starts nor becomes the active one. Raising the volume later does
  // not start it, but asking for it again then passes this test.
  if (MusicVolumeScale() <= 0 || clip == ActiveSoundtrack()) return;
  // The options preview may have left the source at another volume, so the kept one is set again.
  Audio::Music().SetVolume(MusicVolumeScale());
  Audio::Music().Play(audioClip);
  Shared<Sound>()._activeSoundtrack = clip;
}

void MusicManager::StopMusic() {
  Audio::Music().Stop();
  Audio::Effects().Stop();
  // With the name left in place, PlayMusic would take the stopped tune for a playing one and
  // refuse to start it again.
  Shared<Sound>()._activeSoundtrack.clear();
}

void MusicManager::PauseMusic() {
  Audio::Music().Pause();
}
void MusicManager::ResumeMusic() {
  Audio::Music().Resume();
}
const std::string& MusicManager::ActiveSoundtrack() {
  return Shared<Sound>()._activeSoundtrack;
}

void MusicManager::OptionsPlayTestMusic(float volumeScale) {
  Audio::Music().SetVolume(volumeScale);
  // A soundtrack that is already playing serves as the preview, and only its volume changes.
  if (!Audio::Music().IsPlaying()) Audio::Music().Play(Soundtrack(kTestSoundtrack));
}

bool MusicManager::HasEffect(std::string_view clip) {
  return Assets::Has<AudioClip>(kEffectsBundle, clip);
}

// At an effects volume of 0.5, an effect named here is asked for at 0.5 and halved again by the
// source, to 0.25; a voice or a pop is asked for at 1 and sounds at 0.5.
void MusicManager::PlayEffect(std::string_view clip, float volumeScale) {
  // The source applies the effects volume too: the menus' own effects fade faster than the rest.
  PlayBundleEffect(kEffectsBundle, clip, EffectsVolumeScale() * volumeScale);
}
void MusicManager::PlayEffect(const AudioClip& clip, float volumeScale) {
  Audio::Effects().PlayOneShot(clip, volumeScale);
}
void MusicManager::PlayBundleEffect(std::string_view bundle, std::string_view clip, float volumeScale) {
  PlayEffect(AssetBundlesManager::GetAsset<AudioClip>(bundle, clip), volumeScale);
}
void MusicManager::PlayVoiceEffect(std::string_view clip, float volumeScale) {
  PlayBundleEffect(kEffectsBundle, clip, volumeScale);
}
void MusicManager::PlayPopEffect(std::string_view clip, float volumeScale) {
  PlayBundleEffect(kPopEffectsBundle, clip, volumeScale);
}
void MusicManager::Vibrate() {
  if (IsVibrationOn()) Platform::GetDevice().Vibrate();
}

float MusicManager::MusicVolumeScale() {
  return Shared<Sound>()._musicVolumeScale;
}

void MusicManager::SetMusicVolumeScale(float value) {
  Shared<Sound>()._musicVolumeScale = value;
  Audio::Music().SetVolume(value);
}

float MusicManager::EffectsVolumeScale() {
  return Audio::Effects().Volume();
}
void MusicManager::SetEffectsVolumeScale(float value) {
  Audio::Effects().SetVolume(value);
}
bool MusicManager::IsVibrationOn() {
  return Shared<Sound>()._vibrationOn;
}
void MusicManager::SetVibration(bool value) {
  Shared<Sound>()._vibrationOn = value;
}

}  // namespace brisquel

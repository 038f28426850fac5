/*
 * Lets the player try out volumes and vibration, and keeps the choices in the sliders and one flag
 * until SaveOptions stores them. The music and sound switches only move their slider, whose
 * Changed event then does the same work as a drag. Every change passes through NoteChange, which
 * marks the panel as changed and redraws the pictures.
 */
#include "core/options/OptionsSettingsPanel.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"

namespace brisquel {
namespace {

constexpr char kTestSound[] = "PP2ExplosionSFX";
// A dragged slider changes every frame.
constexpr double kSecondsBetweenTestSounds = 0.6;

void ShowState(const Handle<Image>& image, const std::string& picture, bool on) {
  // The state is part of the sprite's name: "Music" at volume 0.3 shows "MusicOn", and at 0
  // "MusicOff".
  image->SetSprite(AssetBundlesManager::GetSprite("options_ui_sprites", picture + (on ? "On" : "Off")));
}

// A slider above 0 is on.
void Switch(Slider& slider) {
  // The earlier volume is not remembered: from 0.4, one click gives 0 and the next gives 1.
  slider.SetValue(slider.Value() > 0 ? 0 : 1);
}

}  // namespace

void OptionsSettingsPanel::Awake() {
  _musicVolumeSlider = Child<Slider>("MusicSlider");
  _sfxVolumeSlider = Child<Slider>("SfxSlider");
  _musicVolumeSlider->SetValue(MusicManager::MusicVolumeScale());
  _sfxVolumeSlider->SetValue(MusicManager::EffectsVolumeScale());
  _isVibrationOn = MusicManager::IsVibrationOn();
  SetRegulationPanel();

  // Only now, so that showing the stored values is not a change.
  _musicVolumeSlider->Changed().Add(this, &OptionsSettingsPanel::CheckMusicSliderValue);
  _sfxVolumeSlider->Changed().Add(this, &OptionsSettingsPanel::CheckSfxSliderValue);
  Child<Button>("MusicSwitch")->OnClick(this, &OptionsSettingsPanel::SwitchMusic);
  Child<Button>("SfxSwitch")->OnClick(this, &OptionsSettingsPanel::SwitchSfx);
  Child<Button>("VibrationSwitch")->OnClick(this, &OptionsSettingsPanel::SwitchVibration);
}

void OptionsSettingsPanel::SetRegulationPanel() const {
  const std::pair<std::string, bool> settings[] = {{"Music", _musicVolumeSlider->Value() > 0},
                                                   {"Sfx", _sfxVolumeSlider->Value() > 0},
                                                   {"Vibration", _isVibrationOn}};
  for (const auto& [setting, on] : settings) {
    ShowState(Child<Image>(setting + "Icon"), setting, on);
    ShowState(Child<Image>(setting + "Switch"), "Switch", on);
  }
}

void OptionsSettingsPanel::SwitchMusic() const {
  Switch(*_musicVolumeSlider);
}

void OptionsSettingsPanel::SwitchSfx() {
  // Lifts the wait between test sounds, so that switching on is heard even right after a drag.
  _nextSfxTestTime = 0;
  Switch(*_sfxVolumeSlider);
}

void OptionsSettingsPanel::SwitchVibration() {
  _isVibrationOn = !_isVibrationOn;
  // Vibration has no slider whose event would report the change.
  NoteChange();
}

void OptionsSettingsPanel::CheckMusicSliderValue(float volume) {
  NoteChange();
  if (volume == 0) return MusicManager::StopMusic();
  // The volume is passed along because MusicManager's own scale stays as it was until SaveOptions.
  MusicManager::OptionsPlayTestMusic(volume);
}

void OptionsSettingsPanel::CheckSfxSliderValue(float volume) {
  NoteChange();
  // The change is already noted, so this skips only the sound. After a test sound at 10.0 seconds,
  // changes at 10.2 and 10.5 stay silent, and one at 10.6 or later is heard.
  if (volume == 0 || Time::Now() < _nextSfxTestTime) return;
  _nextSfxTestTime = Time::Now() + kSecondsBetweenTestSounds;
  MusicManager::PlayPopEffect(kTestSound, volume);
}

void OptionsSettingsPanel::NoteChange() {
  // Nothing is compared with the stored values, so a slider moved away and back still counts as a
  // change.
  _isOptionsChanged = true;
  SetRegulationPanel();
}

void OptionsSettingsPanel::SaveOptions() const {
  // Each value goes both to Preferences and to the running MusicManager, so the two agree.
  // Vibration is stored as a float too, 1 for on and 0 for off.
  Preferences::SetFloat(MusicManager::kMusicPreference, _musicVolumeSlider->Value());
  Preferences::SetFloat(MusicManager::kSfxPreference, _sfxVolumeSlider->Value());
  Preferences::SetFloat(MusicManager::kVibrationPreference, _isVibrationOn ? 1 : 0);
  MusicManager::SetMusicVolumeScale(_musicVolumeSlider->Value());
  MusicManager::SetEffectsVolumeScale(_sfxVolumeSlider->Value());
  MusicManager::SetVibration(_isVibrationOn);
}

}  // namespace brisquel

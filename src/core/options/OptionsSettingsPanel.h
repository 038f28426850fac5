#pragma once

#include "engine/ui/Slider.h"

namespace brisquel {

// Music, effects and vibration. A change is heard at once, but kept only by SaveOptions.
class OptionsSettingsPanel final : public Component {
 public:
  // True from the first change on, even one that was undone by hand.
  bool IsOptionsChanged() const { return _isOptionsChanged; }
  void SaveOptions() const;

 private:
  void Awake() override;
  void SetRegulationPanel() const;

  void SwitchMusic() const;
  void SwitchSfx();
  void SwitchVibration();
  void CheckMusicSliderValue(float volume);
  void CheckSfxSliderValue(float volume);
  void NoteChange();

  Handle<Slider> _musicVolumeSlider;
  Handle<Slider> _sfxVolumeSlider;
  bool _isVibrationOn = true;
  bool _isOptionsChanged = false;
  double _nextSfxTestTime = 0;
};

}  // namespace brisquel

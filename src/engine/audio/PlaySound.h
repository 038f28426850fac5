#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace brisquel {

// Plays an effect each time its node is shown: <PlaySound sound="kit/Open" volume="0.6" delay="0.2"/>.
// With manual="true" it waits for a call of Play instead.
class PlaySound : public Component {
 public:
  void Play();

 private:
  void Configure(const Props& props) override;
  void OnEnable() override;

  AudioClip _clip;
  float _volume = 1;
  float _delay = 0;
  bool _manual = false;
};

}  // namespace brisquel

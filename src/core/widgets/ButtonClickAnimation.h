#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// Answers a click on its node's button with the animator's state "ClickAnimation" and a clip of "ui_sfx_generic".
//   <ButtonClickAnimation clip="BackButtonSFX" volume="0.8"/>
class ButtonClickAnimation final : public Component {
 private:
  void Configure(const Props& props) override;
  void Start() override;

  void Play();

  std::string _effectClipToPlay;
  float _effectVolumeScale = 1;
};

}  // namespace brisquel

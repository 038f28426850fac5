/*
 * Binds itself to the button on its node at the start, and answers a click with the animation and,
 * if a clip is named, its sound.
 */
#include "core/widgets/ButtonClickAnimation.h"

#include "core/audio/MusicManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Props.h"
#include "engine/ui/Button.h"

namespace brisquel {

void ButtonClickAnimation::Configure(const Props& props) {
  _effectClipToPlay = props.String("clip");
  // Without a "volume" the field keeps its default of 1.
  _effectVolumeScale = props.Float("volume", _effectVolumeScale);
}

void ButtonClickAnimation::Start() {
  Get<Button>()->OnClick(this, &ButtonClickAnimation::Play);
}

void ButtonClickAnimation::Play() {
  Get<Animator>()->Play("ClickAnimation");
  if (_effectClipToPlay.empty()) return;
  MusicManager::PlayBundleEffect("ui_sfx_generic", _effectClipToPlay, _effectVolumeScale);
}

}  // namespace brisquel

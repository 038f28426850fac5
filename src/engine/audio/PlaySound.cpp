/*
 * Reads a sound and its timing from attributes, then plays it on enabling, at once or after the
 * delay, unless it is manual.
 */
#include "engine/audio/PlaySound.h"

#include "engine/assets/Props.h"
#include "engine/audio/Audio.h"

namespace brisquel {

void PlaySound::Configure(const Props& props) {
  _clip = props.Asset<AudioClip>("sound");
  _volume = props.Float("volume", 1);
  _delay = props.Float("delay");
  _manual = props.Flag("manual");
}

void PlaySound::OnEnable() {
  if (_manual) return;
  if (_delay <= 0) return Play();
  After(_delay, &PlaySound::Play);
}

void PlaySound::Play() {
  // Without a sound attribute the clip is empty, and PlayOneShot would throw.
  if (_clip) Audio::Effects().PlayOneShot(_clip, _volume);
}

}  // namespace brisquel

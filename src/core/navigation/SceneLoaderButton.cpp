/*
 * Splits a scene change in two: the click starts the press animation and the sound, and the load
 * waits until the animator calls Play.
 */
#include "core/navigation/SceneLoaderButton.h"

#include "core/game/GameManagerScript.h"
#include "core/navigation/SceneChange.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace brisquel {

void SceneLoaderButton::Configure(const Props& props) {
  _sceneToLoad = props.String("scene");
}

void SceneLoaderButton::Awake() {
  Get<Button>()->OnClick(this, &SceneLoaderButton::AnimateButton);
}

void SceneLoaderButton::AnimateButton() const {
  Get<Animator>()->SetBool("Pressed", true);
  SceneChange::PlayForwardSound();
}

void SceneLoaderButton::Play() const {
  // Not Forward, which would play the sound a second time.
  GameManagerScript::LoadScene(_sceneToLoad);
}

}  // namespace brisquel

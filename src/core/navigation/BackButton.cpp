/*
 * Reads the target scene from the node's markup and, on a click, leaves for it with the sound of
 * going back.
 */
#include "core/navigation/BackButton.h"

#include "core/navigation/SceneChange.h"
#include "engine/ui/Button.h"

namespace brisquel {

void BackButton::Configure(const Props& props) {
  _sceneToLoad = props.String("scene");
}

void BackButton::Awake() {
  Get<Button>()->OnClick(this, &BackButton::GoToScene);
}

void BackButton::GoToScene() const {
  SceneChange::Back(_sceneToLoad);
}

}  // namespace brisquel

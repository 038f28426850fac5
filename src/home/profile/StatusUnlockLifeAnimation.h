#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The popup in which the chains fall off one more life. It only shows: the caller raises the maximum.
class StatusUnlockLifeAnimation final : public Component {
 public:
  static constexpr char kBundle[] = "status_ui_lifeanim";

  // With the lives that the player had before.
  void StartUnlockAnimation(int lives);

 private:
  Routine UnlockAnim(int lives);
  void SetLives(int lives) const;
  void EndAnimation() const { DestroyNode(); }

  Handle<Node> _livesPanel;
  Handle<Node> _lifeBlock;
};

}  // namespace brisquel

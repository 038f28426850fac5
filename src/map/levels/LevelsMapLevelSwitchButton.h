#pragma once

#include "engine/assets/Props.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "map/levels/WorldLevelsController.h"

namespace brisquel {

// An arrow beside the level cards: <LevelsMapLevelSwitchButton right="true"/> rolls to the next level.
class LevelsMapLevelSwitchButton final : public Component {
 private:
  void Configure(const Props& props) override { _isRightButton = props.Flag("right", false); }
  void Awake() override {
    _levels = Scenes::Child<WorldLevelsController>("WorldLevelsController");
    Get<Button>()->OnClick(this, &LevelsMapLevelSwitchButton::SwitchLevel);
  }
  void SwitchLevel() const { _levels->SwitchLevel(_isRightButton); }

  bool _isRightButton = false;
  Handle<WorldLevelsController> _levels;
};

}  // namespace brisquel

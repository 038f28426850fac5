#pragma once

#include "engine/assets/Props.h"
#include "playfield/PlayfieldController.h"
#include "playfield/powers/GameplayPowerButton.h"

namespace brisquel {

// Puts its node over a button of the team's powers. <PowerButtonAnchor slot="0"/>
class PowerButtonAnchor final : public Component {
 private:
  void Configure(const Props& props) override { _slot = props.Int("slot"); }
  void Start() override {
    GetNode()->SetWorldPosition(PlayfieldController::Current().GetPowerButton(_slot)->GetNode()->WorldPosition());
  }

  int _slot = 0;
};

}  // namespace brisquel

#pragma once

#include "engine/assets/Props.h"
#include "engine/scene/Component.h"

namespace brisquel {

// Puts its node over a button of the team's powers. <PowerButtonAnchor slot="0"/>
class PowerButtonAnchor final : public Component {
 private:
  void Configure(const Props& props) override { _slot = props.Int("slot"); }
  void Start() override {
    GetNode()->SetWorldPosition(Node::Named(fmt::format("PowerSlot{}", _slot))->WorldPosition());
  }

  int _slot = 0;
};

}  // namespace brisquel

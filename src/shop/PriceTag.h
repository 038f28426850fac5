#pragma once

#include "engine/scene/Component.h"
#include "rules/Reward.h"

namespace brisquel {

// Writes a price that the player cannot pay in the "not enough" look, and in white again once the balance covers it.
// It looks at the balance each frame, since any purchase on the screen may change it.
class PriceTag final : public Component {
 public:
  // On the holder's "Amount".
  static void Mark(const Handle<Node>& holder, const rules::Reward& cost);

 private:
  void Update() override;
  void Look();

  rules::Reward _cost;
  bool _short = false;
};

}  // namespace brisquel

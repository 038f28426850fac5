#pragma once

#include "engine/scene/Component.h"
#include "rules/Reward.h"

namespace brisquel {

// Writes a price that the player cannot pay in the "not enough" look, and in its usual look again once the balance
// covers it. It looks at the balance each frame, since any purchase on the screen may change it.
class PriceTag final : public Component {
 public:
  // On the price's number; the card that it stands on, if any, is dimmed with it.
  static void Mark(const Handle<Node>& number, const rules::Reward& cost, const Handle<Node>& card = {});

 private:
  void OnEnable() override { Update(); }
  void Update() override;
  void Look();

  rules::Reward _cost;
  Handle<Node> _card;
  bool _short = false;
};

}  // namespace brisquel

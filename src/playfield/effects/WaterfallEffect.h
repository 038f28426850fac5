#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The baskets of a waterfall level, numbered from 0 on the left.
class WaterfallEffect final : public Component {
 public:
  static constexpr int kBaskets = 4;

  void PlayBasketLightsAnim(int index) const;
  void PlayBasketBumpAnim(int index) const;
  void ShowCloudPoof(int index) const;

 private:
  void Awake() override;
  Handle<Node> Basket(int index) const { return Child("Basket" + std::to_string(index)); }
};

}  // namespace brisquel

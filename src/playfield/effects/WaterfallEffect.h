#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"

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

  Template _cloudPrefab;
  std::vector<Handle<Animator>> _baskets;
};

}  // namespace brisquel

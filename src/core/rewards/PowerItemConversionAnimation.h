#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "rules/Reward.h"

namespace brisquel {

// Shows the PP of a power that has all its stars turning into infusions. The result stays until its owner removes it.
class PowerItemConversionAnimation final : public Component {
 public:
  static constexpr float kSeconds = 2.33f;

  // Makes the effect of the power's rarity; call SetAnimation on it.
  static Handle<PowerItemConversionAnimation> Create(std::string_view powerCode, const Handle<Node>& parent,
                                                     Vec2 position);

  // Its light is drawn one order below canvasLayer, and its particles one above.
  void SetAnimation(std::string_view powerCode, int ppValue, int canvasLayer, float scale);

 private:
  Routine Convert(rules::Reward infusions);
};

}  // namespace brisquel

#pragma once

#include "engine/ui/Control.h"

namespace brisquel {

// Opens the <link=name> that is tapped in its node's text, which needs taps="true". The name is one of the Links.
class OpenHyperlinks final : public Control {
 private:
  void HandlePress(Vec2 point) override { _finger = point; }
  void HandleMove(Vec2 point) override { _finger = point; }
  void HandleClick() override;

  Vec2 _finger{};
};

}  // namespace brisquel

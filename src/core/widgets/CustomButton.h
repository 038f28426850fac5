#pragma once

#include "engine/ui/Button.h"

namespace brisquel {

// A button that is there to be held: for a description that shows while a finger rests on it, say.
class CustomButton final : public Button {
 public:
  Event<>& OnPointerDown() { return Pressed(); }
  Event<>& OnPointerUp() { return Released(); }
};

}  // namespace brisquel

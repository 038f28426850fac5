#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// Fills the margins of a window that is not 9:16 with its children "Top", "Bottom", "Left" and "Right". Each has its
// pivot on the edge of the game's picture and grows outwards.
class ScreenRatioCanvasScaler final : public Component {
 public:
  // The window's size is in canvas units.
  void Fit(Vec2 window);

 private:
  // Every frame, since a window can be resized.
  void LateUpdate() override;

  void SetBar(std::string_view name, bool needed, Vec2 size) const;

  Vec2 _window{};
};

}  // namespace brisquel

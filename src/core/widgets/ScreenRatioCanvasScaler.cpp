/*
 * Compares the window's size with the last one seen and refits the four bars when it differs.
 */
#include "core/widgets/ScreenRatioCanvasScaler.h"

#include "engine/render/Screen.h"

namespace brisquel {

// Reaches past the window's edge, so that rounding leaves no gap there.
constexpr float kBleed = 10;
constexpr float kThinnestMargin = 0.5f;

void ScreenRatioCanvasScaler::LateUpdate() {
  const Vec2 window = Screen::WorldBounds().Size() * kCanvasUnitsPerWorldUnit;
  // The exchange stores the new size and returns the old one, so an unchanged window costs one
  // comparison.
  if (std::exchange(_window, window) != window) Fit(window);
}

void ScreenRatioCanvasScaler::Fit(Vec2 window) {
  // Each side gets half the spare room: 100 units of extra width give margin.x 50 and side bars 60
  // wide, bleed included. A negative margin hides its pair.
  const Vec2 margin = (window - kCanvasSize) / 2.0f;
  for (const char* bar : {"Top", "Bottom"}) SetBar(bar, margin.y > kThinnestMargin, {kCanvasSize.x, kBleed + margin.y});
  for (const char* bar : {"Left", "Right"}) SetBar(bar, margin.x > kThinnestMargin, {kBleed + margin.x, kCanvasSize.y});
}

void ScreenRatioCanvasScaler::SetBar(std::string_view name, bool needed, Vec2 size) const {
  const Handle<Node> bar = Child(name);
  bar->SetShown(needed);
  bar->SetSize(size);
}

}  // namespace brisquel

#include "engine/render/Screen.h"

#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"
#include "engine/render/window/Window.h"

namespace brisquel {
namespace {

// Where a copy will stand is not known yet, so each unit counts as a canvas unit.
constexpr Placement kOnCanvas{.toWorld = kCanvasToWorld, .canvasUnit = 1};

void WarmTree(const Node& node, Placement placement, Painter& painter) {
  // A node that starts small usually grows to its full size.
  const float scale = std::max({std::abs(node.Scale().x), std::abs(node.Scale().y), 1.0f});
  placement.toWorld = placement.toWorld * Affine::From({}, 0, Vec2{scale});
  painter.Place(placement);
  for (const auto& component : node.ComponentList()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->Warm(painter);
  }
  for (const auto& child : node.ChildList()) WarmTree(*child, placement, painter);
}

}  // namespace

Vec2 Screen::PixelSize() {
  const Window* window = Window::Current();
  return window ? kView.Size() * window->WorldToPixels().Scale() : kCanvasSize;
}

Rect Screen::WorldBounds() {
  const Window* window = Window::Current();
  return window ? BoundsOf({{}, window->PixelSize()}, window->WorldToPixels().Inverse()) : kView;
}

void Screen::Warm(const Sprite& sprite) {
  if (!Window::Current()) return;
  Painter& painter = Window::Current()->GetPainter();
  painter.Place(kOnCanvas);
  painter.Warm(sprite, 1);
}

void Screen::Warm(const Template& source) {
  if (Window::Current() && source) WarmTree(*source.Build(), kOnCanvas, Window::Current()->GetPainter());
}

}  // namespace brisquel

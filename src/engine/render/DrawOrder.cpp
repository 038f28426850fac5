#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/base/Shared.h"
#include "engine/render/Canvas.h"
#include "engine/render/Mask.h"
#include "engine/scene/Stage.h"

namespace brisquel {
namespace {

void Collect(const Node& node, Placement placement, std::vector<DrawOrder::Entry>& entries) {
  placement.toWorld = placement.toWorld * node.ToParent();
  placement.alpha *= node.Alpha();
  placement.order = node.Order().value_or(placement.order);

  const size_t firstOwn = entries.size();
  const Mask* mask = nullptr;
  for (const auto& component : node.ComponentList()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      if (graphic->IsRunning()) entries.push_back({graphic});
    } else if (const auto* canvas = dynamic_cast<Canvas*>(component.get())) {
      placement.canvasUnit = 1;
      if (canvas->DrawsOutside()) placement.clip = placement.solid = kEverywhere;
    } else if (const auto* found = dynamic_cast<Mask*>(component.get()); found && found->IsEnabled()) {
      mask = found;
    }
  }
  for (size_t own = firstOwn; own < entries.size(); ++own) entries[own].placement = placement;

  if (mask) {
    placement.clip = Overlap(placement.clip, BoundsOf(node.Box(), placement.toWorld));
    placement.solid = Overlap(placement.solid, BoundsOf(mask->SolidPart(node.Box()), placement.toWorld));
  }
  for (const auto& child : node.ChildList()) {
    if (child->IsActive()) Collect(*child, placement, entries);
  }
}

bool IsHit(const DrawOrder::Entry& entry, Vec2 worldPoint) {
  const auto& [graphic, placement] = entry;
  if (!graphic->TakesTaps() || !placement.clip.Contains(worldPoint) || placement.toWorld.Determinant() == 0)
    return false;
  return graphic->GetNode()->Box().Contains(placement.toWorld.Inverse().Point(worldPoint));
}

}  // namespace

std::vector<DrawOrder::Entry> DrawOrder::List() {
  std::vector<Entry> entries;
  Collect(Shared<Stage>().Root(), {}, entries);
  std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.placement.order; });
  return entries;
}

Handle<Graphic> DrawOrder::TopmostAt(Vec2 worldPoint) {
  const std::vector<Entry> entries = List();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (IsHit(*entry, worldPoint)) return entry->graphic;
  }
  return {};
}

bool DrawOrder::IsCoveredAt(const Graphic& graphic, Vec2 worldPoint) {
  const std::vector<Entry> entries = List();
  const auto own = std::ranges::find(entries, &graphic, &Entry::graphic);
  if (own == entries.end()) return true;
  const Node& node = *graphic.GetNode();
  return std::any_of(std::next(own), entries.end(), [&](const Entry& entry) {
    const bool seen = entry.graphic->GetColor().a * entry.placement.alpha > 0;
    return seen && IsHit(entry, worldPoint) && !entry.graphic->GetNode()->IsWithin(node);
  });
}

}  // namespace brisquel

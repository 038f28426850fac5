/*
 * Flattens the stage's node tree into a bottom-first list of running graphics, each with the
 * placement it inherits, and answers questions about that list. Collect walks the tree and List
 * sorts what it gathers. TopmostAt makes a fresh list and searches it from the end, while
 * ShowingAt and ShowingIn work on a list that the caller passes in, so that one list can serve
 * several questions. IsHit decides for both kinds of question whether a graphic would take a tap
 * at a point.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/base/Shared.h"
#include "engine/render/Canvas.h"
#include "engine/render/Mask.h"
#include "engine/scene/Stage.h"

namespace brisquel {
namespace {

// The placement comes by value: each node changes its own copy, so nothing that a child sets
// reaches its siblings.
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
      // With several enabled masks on one node, the last one counts.
      mask = found;
    }
  }
  // Filled in only after the loop, because a canvas that comes later among the components still
  // changes the clip and the unit.
  for (size_t own = firstOwn; own < entries.size(); ++own) entries[own].placement = placement;

  // The node's own entries have their placement by now, so the mask narrows the descendants alone.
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
  // A node scaled to nothing has no inverse to carry the point back with.
  if (!graphic->TakesTaps() || !placement.clip.Contains(worldPoint) || placement.toWorld.Determinant() == 0)
    return false;
  // Tested in the node's own space, so that a rotated node is hit by its true shape and not by the
  // upright bounds.
  return graphic->GetNode()->Box().Contains(placement.toWorld.Inverse().Point(worldPoint));
}

}  // namespace

std::vector<DrawOrder::Entry> DrawOrder::List() {
  std::vector<Entry> entries;
  Collect(Shared<Stage>().Root(), {}, entries);
  // The sort has to be stable: entries of equal order keep the tree order in which Collect added
  // them.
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

float DrawOrder::ShowingAt(const std::vector<Entry>& entries, const Graphic& graphic, Vec2 worldPoint) {
  const auto own = std::ranges::find(entries, &graphic, &Entry::graphic);
  if (own == entries.end() || !own->placement.clip.Contains(worldPoint)) return 0;
  const Node& node = *graphic.GetNode();
  float showing = 1;
  for (auto above = std::next(own); above != entries.end() && showing > 0; ++above) {
    if (!IsHit(*above, worldPoint) || above->graphic->GetNode()->IsWithin(node)) continue;
    // Covers multiply: two of alpha 0.5 leave 0.5 * 0.5 = 0.25.
    showing *= 1 - std::clamp(above->graphic->GetColor().a * above->placement.alpha, 0.0f, 1.0f);
  }
  return showing;
}

float DrawOrder::ShowingIn(const std::vector<Entry>& entries, const Graphic& graphic, const Rect& worldBox) {
  const Vec2 middle = worldBox.Centre();
  const Vec2 quarter = worldBox.Size() / 4.0f;
  constexpr Vec2 kSamples[] = {{0, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  float sum = 0;
  // A box of 40 by 20 is sampled at its middle and at 10 across and 5 up or down from it. An
  // opaque cover over the two upper points alone leaves 3 / 5 = 0.6.
  for (const Vec2 sample : kSamples) sum += ShowingAt(entries, graphic, middle + sample * quarter);
  return sum / std::size(kSamples);
}

}  // namespace brisquel

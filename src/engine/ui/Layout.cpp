/*
 * Lines up a node's shown children and, if asked, sizes the node around them. Settle gathers the
 * items, breaks them into lines, measures the whole, resizes the node and places the lines from
 * the top down. Enabled layouts stay in a shared list, which SettleAll walks.
 */
#include "engine/ui/Layout.h"

#include <glm/common.hpp>

#include "engine/assets/Props.h"
#include "engine/base/Shared.h"

namespace brisquel {
namespace {

struct RunningLayouts : std::vector<Layout*> {};

}  // namespace

void Layout::Configure(const Props& props) {
  _kind = props.Choice<Kind>("kind", {"row", "column", "grid"});
  _fit = props.Choice<Fit>("fit", {"none", "width", "height", "both"});
  _spacing = props.Vector("spacing");
  _align = props.Corner("align", _align);
  _cell = props.Vector("cell");
  _padding = props.Sides("padding");
  _columns = props.Int("columns");
}

void Layout::OnEnable() {
  Shared<RunningLayouts>().push_back(this);
}
void Layout::OnDisable() {
  std::erase(Shared<RunningLayouts>(), this);
}

void Layout::SettleAll() {
  // Settling must not enable or disable a layout, since that would change the list under this
  // loop.
  for (Layout* layout : Shared<RunningLayouts>()) layout->Settle();
}

void Layout::Settle() {
  // The lines are spans over these items, so the vector has to outlive them.
  const std::vector<Item> items = Items();
  const std::vector<Line> lines = BreakIntoLines(items);
  Vec2 content{0, lines.empty() ? 0 : -_spacing.y};
  for (const Line line : lines) {
    const Vec2 size = Measure(line);
    content = {std::max(content.x, size.x), content.y + size.y + _spacing.y};
  }
  // Comes before the inner box is read below, so that the lines are aligned within the new size.
  FitAround(content);

  const Rect inner = InnerBox();
  // The upper edge of the first line, as y grows upwards. Content 110 high in a box from 0 to 200,
  // aligned at 0.5, starts at 45 + 110 = 155.
  float top = inner.min.y + (inner.Size().y - content.y) * _align.y + content.y;
  for (const Line line : lines) {
    const Vec2 size = Measure(line);
    // A grid's short last line stays under its columns.
    const float width = _kind == Kind::Grid ? content.x : size.x;
    Place(line, {inner.min.x + (inner.Size().x - width) * _align.x, top}, size.y);
    top -= size.y + _spacing.y;
  }
}

std::vector<Layout::Item> Layout::Items() const {
  std::vector<Item> items;
  Vec2 largest{};
  for (const auto& child : GetNode()->ChildList()) {
    if (!child->IsShown()) continue;
    // A nested layout may resize its node, so it settles before that node's box is read.
    if (const auto nested = child->TryGet<Layout>(); nested && nested->IsEnabled()) nested->Settle();
    const Vec2 first = child->Box().min * child->Scale();
    const Vec2 second = child->Box().max * child->Scale();
    // A negative scale swaps the corners, so they are sorted again.
    const Rect box{glm::min(first, second), glm::max(first, second)};
    items.push_back({child.get(), box, box.Size()});
    largest = glm::max(largest, box.Size());
  }
  for (Item& item : items) {
    if (_kind == Kind::Grid) item.room = largest;
    // A cell size set in content wins over the child's own size and over the grid's largest, in
    // every kind of layout.
    if (_cell != Vec2{}) item.room = _cell;
  }
  return items;
}

std::vector<Layout::Line> Layout::BreakIntoLines(const std::vector<Item>& items) const {
  if (items.empty()) return {};
  size_t perLine = _kind == Kind::Row ? items.size() : 1;
  if (_kind == Kind::Grid) {
    // One gap is added to the width because the last column has none after it: 320 wide with rooms
    // of 100 and a spacing of 10 gives 330 / 110 = 3. At least one column is kept, or the loop
    // below would never advance.
    const float fitting = (InnerBox().Size().x + _spacing.x) / std::max(items[0].room.x + _spacing.x, 1.0f);
    perLine = _columns > 0 ? _columns : static_cast<int>(std::max(fitting, 1.0f));
  }
  std::vector<Line> lines;
  for (size_t first = 0; first < items.size(); first += perLine) {
    lines.push_back(Line(items).subspan(first, std::min(perLine, items.size() - first)));
  }
  return lines;
}

Vec2 Layout::Measure(Line line) const {
  Vec2 size{-_spacing.x, 0};
  for (const Item& item : line) size = {size.x + item.room.x + _spacing.x, std::max(size.y, item.room.y)};
  return size;
}

void Layout::FitAround(Vec2 content) const {
  Vec2 size = GetNode()->Size();
  if (_fit == Fit::Width || _fit == Fit::Both) size.x = content.x + _padding.left + _padding.right;
  if (_fit == Fit::Height || _fit == Fit::Both) size.y = content.y + _padding.top + _padding.bottom;
  GetNode()->SetSize(size);
}

void Layout::Place(Line line, Vec2 topLeft, float height) const {
  float left = topLeft.x;
  for (const Item& item : line) {
    const float bottom = topLeft.y - height + (height - item.room.y) * _align.y;
    // Puts the middle of the child's box in the middle of its room, wherever in that box the
    // child's own origin lies.
    item.node->SetPosition(Vec2{left, bottom} + item.room / 2.0f - item.box.Centre());
    left += item.room.x + _spacing.x;
  }
}

Rect Layout::InnerBox() const {
  const Rect box = GetNode()->Box();
  return {box.min + Vec2{_padding.left, _padding.bottom}, box.max - Vec2{_padding.right, _padding.top}};
}

}  // namespace brisquel

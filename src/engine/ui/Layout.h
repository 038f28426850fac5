#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace brisquel {

// Places its node's shown children by their boxes, in reading order: in a row, a column or a grid.
class Layout final : public Component {
 public:
  // Happens by itself at the end of every frame. Call it to read positions or sizes sooner; nested layouts go first.
  void Settle();

  static void SettleAll();

 private:
  enum class Kind { Row, Column, Grid };
  enum class Fit { None, Width, Height, Both };

  struct Item {
    Node* node;
    // Around the child's position, and the room that it is given.
    Rect box;
    Vec2 room;
  };
  using Line = std::span<const Item>;

  void Configure(const Props& props) override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Item> Items() const;
  std::vector<Line> BreakIntoLines(const std::vector<Item>& items) const;
  Vec2 Measure(Line line) const;
  void FitAround(Vec2 content) const;
  void Place(Line line, Vec2 topLeft, float height) const;
  Rect InnerBox() const;

  Kind _kind = Kind::Row;
  Fit _fit = Fit::None;
  Vec2 _spacing{};
  Vec2 _align{0.5f, 0.5f};
  Vec2 _cell{};
  Margins _padding;
  int _columns = 0;
};

}  // namespace brisquel

#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// Makes its node's children use canvas units. The node is as large as the screen unless it has a size.
class Canvas final : public Component {
 public:
  // Of an outermost canvas whose node has no order of its own.
  static constexpr int kDefaultOrder = 10;

  // Whether it also draws in the margins of a window that is not the screen's shape.
  bool DrawsOutside() const { return _outside; }

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void LateUpdate() override;
  void DefaultSize();
  void MatchParentUnits();

  bool _outside = false;
  bool _outermost = false;
};

}  // namespace brisquel

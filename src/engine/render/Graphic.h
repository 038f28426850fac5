#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace brisquel {

class Painter;

// A component that is drawn: in sorting order, then in tree order.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  // Whether a tap within the node's box stops here, however transparent the graphic is.
  bool TakesTaps() const { return _takesTaps; }

  virtual void Draw(Painter& painter) = 0;
  // Loads the pictures that it is going to draw.
  virtual void Warm(Painter&) {}
  // The part of the node's space through which nothing shows.
  virtual Rect OpaqueBox() const { return {}; }

 protected:
  explicit Graphic(bool takesTaps) : _takesTaps(takesTaps) {}
  // color="#rrggbbaa" taps="false"
  void Configure(const Props& props) override;

 private:
  Color _color;
  bool _takesTaps;
};

}  // namespace brisquel

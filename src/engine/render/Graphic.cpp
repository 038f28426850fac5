/*
 * Reads a graphic's colour, and its tap flag with the present value as fallback.
 */
#include "engine/render/Graphic.h"

#include "engine/assets/Props.h"

namespace brisquel {

void Graphic::Configure(const Props& props) {
  _color = props.Tint("color");
  _takesTaps = props.Flag("taps", _takesTaps);
}

}  // namespace brisquel

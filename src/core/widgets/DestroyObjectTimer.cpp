/*
 * Takes each frame's time off _timer and destroys the node once nothing is left.
 */
#include "core/widgets/DestroyObjectTimer.h"

#include "engine/assets/Props.h"
#include "engine/base/Time.h"

namespace brisquel {

void DestroyObjectTimer::Configure(const Props& props) {
  _timer = props.Float("seconds", _timer);
}

void DestroyObjectTimer::Update() {
  _timer -= Time::Delta();
  if (_timer <= 0) DestroyNode();
}

}  // namespace brisquel

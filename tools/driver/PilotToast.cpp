#include "core/alerts/ToastPlacement.h"
#include "driver/Pilot.h"
#include "engine/render/Placement.h"

namespace brisquel {

// A tap area that holds the whole band is the backdrop that closes a popup, not a control beneath the toast.
std::vector<std::string> Pilot::ToastHides(Hidden asked) const {
  const std::vector<Handle<Node>> bands = FindAll("TextAlert/Toast/Note/Band");
  if (bands.empty()) return {};
  const Node& band = *bands.back();
  const Rect place = BoundsOf(band.Box(), band.ToWorld());
  std::vector<std::string> hidden;
  for (const Target& target : Targets()) {
    const Rect box = BoundsOf(target.node->Box(), target.node->ToWorld());
    if (HasArea(Overlap(box, place)) && !Encloses(box, place)) hidden.push_back(target.node->Path());
  }
  const Node& toast = *band.Parent()->Parent();
  for (const ToastPlacement::Readable& readable : ToastPlacement::ReadablesInSight(toast)) {
    const bool counts = readable.kept || asked == Hidden::Anything;
    if (counts && HasArea(Overlap(readable.middle, place))) hidden.push_back(readable.node->Path());
  }
  return hidden;
}

}  // namespace brisquel

#pragma once

#include "playfield/pops/PopcornBase.h"

namespace brisquel {

// An area beyond the field. A pop that enters it has escaped.
class PopsCollector final : public Component {
  void Awake() override { Get<Collider>()->Entered().Add(this, &PopsCollector::Collect); }

  void Collect(const Handle<Collider>& other) {
    if (const auto pop = other->GetNode()->TryGet<PopcornBase>()) pop->Escape();
  }
};

}  // namespace brisquel

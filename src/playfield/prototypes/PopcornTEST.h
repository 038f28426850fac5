#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"

namespace brisquel {

// For trying out a pop's look outside any level: it scores nothing, and its animation drives its burst.
// <PopcornTEST explosion="ClassicPopExplosion"/>
class PopcornTEST : public Component {
 public:
  void Popped();
  // Events of its "Popped" state.
  void CornHitted();
  void CornPopped() { DestroyNode(); }

 protected:
  void Configure(const Props& props) override;
  void Awake() override;
  void Update() override;

  bool _hitted = false;

 private:
  Template _explosionPrefab;
};

// Destroys whatever enters it.
class CollectorTEST final : public Component {
  void Awake() override {
    Get<Collider>()->Entered().Add(this, [](const Handle<Collider>& other) { other->DestroyNode(); });
  }
};

}  // namespace brisquel

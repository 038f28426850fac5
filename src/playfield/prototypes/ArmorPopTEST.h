#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "playfield/prototypes/PopcornTEST.h"

namespace brisquel {

// For trying out armour outside any level. Its first children are its plates, and its parent holds the "Shield".
// <ArmorPopTEST explosion="..." armor-explosion="ShieldHitEffect" armors="3" shields="Shield2 Shield1"/>
class ArmorPopTEST final : public PopcornTEST {
 public:
  void CornPopped() { GetNode()->Parent()->Destroy(); }

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void Update() override;
  bool IsClicked() const;
  void TakeHit();
  void LosePlate();

  Template _armorExplosion;
  std::vector<Sprite> _shieldSprites;
  int _armors = 0;
  int _armorIndex = 0;
  double _invulnerableUntil = 0;
};

}  // namespace brisquel

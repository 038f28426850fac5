#pragma once

#include "engine/animation/Animator.h"

namespace brisquel {

// A cannon of the title show. It fires pops that cannot be tapped, faster and faster.
class TutorialCannon final : public Component {
 public:
  // A left cannon fires to the right. The size is that of its pops and puffs.
  void SetCannon(bool left, float cannonSize);

 private:
  void Awake() override;
  Routine ShootPops();
  void ShootPop() const;

  Handle<Animator> _cannonAnim;
  float _cannonSize = 1;
  float _shootTime = 1;
  bool _leftCannon = true;
};

}  // namespace brisquel

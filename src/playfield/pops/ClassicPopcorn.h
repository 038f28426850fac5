#pragma once

#include "playfield/pops/FuelPopBase.h"

namespace brisquel {

// The plain pop, in the player's skin.
class ClassicPopcorn final : public FuelPopBase {
 public:
  // Hidden until it is launched, with one of the skin's faces.
  static Handle<ClassicPopcorn> Create();

  static std::string SkinBundle();

  void SetAnimatedSkinActive() { _isAnimatedSkinActive = true; }
  // It belongs to a trigger event or an intimidation.
  void SetSkillComboPop() { _isTriggerPop = true; }

 private:
  void SetAnimatedSkin(const std::string& bundle, const std::string& face);
  void CustomInit() override;
  void OnEnable() override;
  void Tally() override;

  bool _isAnimatedSkinActive = false;
};

}  // namespace brisquel

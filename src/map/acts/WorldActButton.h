#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brisquel {

// The card of one act: <WorldActButton act="1"/>
class WorldActButton final : public Component {
 public:
  void LockAct(int world) const;
  void UnlockAct(int world) const;
  void SetStars(int stars) const;
  void SetMedals(int medals) const;
  void SetCleared(bool cleared) const { Child("Cleared")->SetShown(cleared); }
  void PlayClearedAnim() const;
  // One or two element codes.
  void SetAdvantagedPowers(const std::vector<std::string>& elements) const;
  // At the end of the click animation.
  void NextScene() const;

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void ClickAnimation() const;

  int _worldActNum = 0;
};

}  // namespace brisquel

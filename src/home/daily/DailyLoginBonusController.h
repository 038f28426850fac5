/*
 * Adds a running count of stamps to the shared login bonus panel.
 */
#pragma once

#include "engine/render/text/Text.h"
#include "home/daily/DailyLoginBonusBase.h"

namespace brisquel {

// The standing login bonus, which counts its stamps.
class DailyLoginBonusController final : public DailyLoginBonusBase {
 private:
  // SetLoginCode calls this last, when both numbers of the count are set.
  void SetPanel() override {
    _stepsProgressionText = Child<Text>("Progress");
    DrawProgress();
  }
  // ClaimCallback has already raised _currentStep, so 3/9 becomes 4/9.
  void CustomClaim() override { DrawProgress(); }
  void DrawProgress() const { _stepsProgressionText->SetText(fmt::format("{}/{}", _currentStep, _stageRewards)); }

  Handle<Text> _stepsProgressionText;
};

}  // namespace brisquel

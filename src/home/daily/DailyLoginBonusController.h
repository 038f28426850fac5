#pragma once

#include "engine/render/text/Text.h"
#include "home/daily/DailyLoginBonusBase.h"

namespace brisquel {

// The standing login bonus, which counts its stamps.
class DailyLoginBonusController final : public DailyLoginBonusBase {
 private:
  void SetPanel() override { Child<Text>("Progress")->SetText(fmt::format("{}/{}", _currentStep, _stageRewards)); }
  void CustomClaim() override { SetPanel(); }
};

}  // namespace brisquel

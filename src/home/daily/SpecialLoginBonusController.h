#pragma once

#include "home/daily/DailyLoginBonusBase.h"

namespace brisquel {

// A limited-time login bonus of three weeks, each with a button that shows its tiles.
class SpecialLoginBonusController final : public DailyLoginBonusBase {
 public:
  void ChangeStage(int stage) { ShowStage(stage); }

 private:
  void SetPanel() override;

  Handle<Node> _stagesButtons;
};

}  // namespace brisquel

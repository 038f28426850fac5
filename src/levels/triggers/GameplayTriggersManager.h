#pragma once

#include "levels/triggers/TriggersManagerBase.h"

namespace brisquel {

// The trigger events of an adventure level. Only some level types have any, and none on the easiest difficulty.
class GameplayTriggersManager final : public TriggersManagerBase {
 private:
  void Awake() override;
  std::optional<TriggerEvent> RollEvent() const override { return GetTriggerParameters(GetTriggerDifficulty()); }
  // From 1 to 5.
  static int GetTriggerDifficulty();
  std::optional<TriggerEvent> GetTriggerParameters(int triggerDifficulty) const;

  TriggerClasses _triggerEvents;
};

}  // namespace brisquel

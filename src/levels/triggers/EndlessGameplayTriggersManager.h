#pragma once

#include "levels/triggers/TriggersManagerBase.h"

namespace brisquel {

// The trigger events of an endless run. They begin with the sixth wave, and grow harder and more frequent.
class EndlessGameplayTriggersManager final : public TriggersManagerBase {
 public:
  // For each wave in turn, as the player counts them.
  void BeginWave(int wave);

 private:
  std::optional<TriggerEvent> RollEvent() const override;

  TriggerClasses _triggerEvents = EndlessTriggerClasses();
  // From 1 to 9.
  int _triggerDifficultyLevel = 1;
};

}  // namespace brisquel

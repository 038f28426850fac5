#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// Makes its node's label count up to an amount during the first second in which it runs.
class FillingNumber final : public Component {
 public:
  // Does not restart the count.
  void SetFinalValue(int finalValue);

 private:
  void Update() override;

  int _finalValue = 0;
  float _oneSecondTimer = 0;
  bool _stopUpdate = false;
};

}  // namespace brisquel

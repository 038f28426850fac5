#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// A percentage shown by the child "Fill" of a <bar>. <FillingBar seconds="1"/>
class FillingBar final : public Component {
 public:
  // Grows from initial to final; all three are percentages.
  void InitBar(float initial, float final, float cap);
  void SetBarAtFilling(float final, float cap);

 private:
  void Configure(const Props& props) override;
  void Update() override;

  void ShowValue(float value) const;

  float _fillingTimeout = 1;
  bool _stopUpdate = true;
  float _initialValue = 0;
  float _finalValue = 0;
  float _capValue = 0;
  float _fillingTimer = 0;
};

}  // namespace brisquel

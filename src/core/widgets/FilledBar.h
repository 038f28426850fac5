#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// A count shown by the children "Fill" and "Label" of a <bar>. <FilledBar seconds="1"/>
class FilledBar final : public Component {
 public:
  // Counts up from initial to final.
  void InitBar(int initial, int final, int cap);
  void ResetBar();
  // These stop the count. Only the first accepts a bar without a label.
  void SetBarAtFillingAndSetText(int final, int cap, std::string_view text);
  void SetBarAtFilling(int initial, int final, int cap);

 private:
  void Configure(const Props& props) override;
  void Update() override;

  void SetFill(float part, float whole) const;
  void SetCount(int count) const;

  bool _stopUpdate = true;
  int _initialEssences = 0;
  int _finalEssences = 0;
  int _capEssences = 0;
  float _fillingTimer = 0;
  float _fillingTimeout = 1;
};

}  // namespace brisquel

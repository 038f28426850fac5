/*
 * Grows a fill from one value to another over _fillingTimeout seconds, or sets it at once. Update
 * ends the growth through SetBarAtFilling, so the bar stops exactly at its final value.
 */
#include "core/widgets/FillingBar.h"

#include "engine/assets/Props.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"

namespace brisquel {

constexpr float kPercent = 100;

void FillingBar::Configure(const Props& props) {
  _fillingTimeout = props.Float("seconds", _fillingTimeout);
}

void FillingBar::InitBar(float initial, float final, float cap) {
  _stopUpdate = false;
  _fillingTimer = 0;
  _initialValue = initial / kPercent;
  _finalValue = final / kPercent;
  _capValue = cap / kPercent;
}

void FillingBar::SetBarAtFilling(float final, float cap) {
  _stopUpdate = true;
  _finalValue = final;
  _capValue = cap;
  ShowValue(final);
}

void FillingBar::Update() {
  if (_stopUpdate) return;
  if (_fillingTimer > _fillingTimeout) return SetBarAtFilling(_finalValue, _capValue);
  _fillingTimer += Time::Delta();
  ShowValue(Lerp(_initialValue, _finalValue, _fillingTimer / _fillingTimeout));
}

void FillingBar::ShowValue(float value) const {
  // Only the ratio counts, so percentages and the fractions stored by InitBar both work: 50 / 100
  // and 0.5 / 1 fill half.
  Child<Image>("Fill")->SetFillAmount(value / _capValue);
}

}  // namespace brisquel

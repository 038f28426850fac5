/*
 * Shows a count as a fill and a label, either counting up over _fillingTimeout seconds or set at
 * once. InitBar stores the numbers and lets Update run; the two SetBarAtFilling methods set
 * _stopUpdate, which ends a running count.
 */
#include "core/widgets/FilledBar.h"

#include <fmt/format.h>

#include "core/game/GameManagerScript.h"
#include "engine/assets/Props.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

constexpr char kFill[] = "Fill";
constexpr char kLabel[] = "Label";

void FilledBar::Configure(const Props& props) {
  _fillingTimeout = props.Float("seconds", _fillingTimeout);
}

void FilledBar::InitBar(int initial, int final, int cap) {
  _initialEssences = initial;
  _finalEssences = final;
  _capEssences = cap;
  ResetBar();
}

void FilledBar::ResetBar() {
  SetFill(_finalEssences, _capEssences);
  Child<Text>(kLabel)->SetText("0");
  _fillingTimer = 0;
  _stopUpdate = false;
}

void FilledBar::SetBarAtFillingAndSetText(int final, int cap, std::string_view text) {
  _stopUpdate = true;
  _finalEssences = final;
  _capEssences = cap;
  SetFill(final, cap);
  // The label is looked up with FindChild, so a bar without one still gets its fill.
  if (const auto label = GetNode()->FindChild(kLabel)) label->Get<Text>()->SetText(text);
}

void FilledBar::SetBarAtFilling(int initial, int final, int cap) {
  _stopUpdate = true;
  _initialEssences = initial;
  _finalEssences = final;
  _capEssences = cap;
  SetCount(final);
  // Here the fill runs from initial to cap: 100, 150 and 200 give 50 / 100, half a bar, under the
  // label "150/200".
  SetFill(final - initial, cap - initial);
}

void FilledBar::Update() {
  if (_stopUpdate) return;
  if (_fillingTimer > _fillingTimeout) {
    Child<Text>(kLabel)->SetText(GameManagerScript::NumericFormat(_finalEssences) + "/" +
                                 GameManagerScript::NumericFormat(_capEssences));
    _stopUpdate = true;
    return;
  }
  _fillingTimer += Time::Delta();
  // From 100 to 300 with a cap of 400, half of the time gives 100 gained, a fill of 200 / 400 and
  // the label "200/400".
  const float gained = _fillingTimer * (_finalEssences - _initialEssences) / _fillingTimeout;
  // With a final count above the cap the bar stays full while the label counts on.
  SetFill(_capEssences < _finalEssences ? _capEssences : _initialEssences + gained, _capEssences);
  SetCount(_initialEssences + static_cast<int>(gained));
}

void FilledBar::SetFill(float part, float whole) const {
  Child<Image>(kFill)->SetFillAmount(part / whole);
}

void FilledBar::SetCount(int count) const {
  Child<Text>(kLabel)->SetText(fmt::format("{}/{}", count, _capEssences));
}

}  // namespace brisquel

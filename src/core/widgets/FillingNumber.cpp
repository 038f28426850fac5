/*
 * Counts the label up in Update for one second, then writes the exact amount in NumericFormat and
 * stops.
 */
#include "core/widgets/FillingNumber.h"

#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "engine/base/Time.h"
#include "engine/render/text/Text.h"

namespace brisquel {

void FillingNumber::SetFinalValue(int finalValue) {
  _finalValue = finalValue;
  MusicManager::PlayEffect("CurrencyCountSFX");
}

void FillingNumber::Update() {
  if (_stopUpdate) return;
  _oneSecondTimer += Time::Delta();
  _stopUpdate = _oneSecondTimer > 1;
  if (_stopUpdate) return Get<Text>()->SetText(GameManagerScript::NumericFormat(_finalValue));

  // An amount of 500 reads 125 after a quarter of a second. A count still below one is shown as 1.
  const auto counted = static_cast<int64_t>(_oneSecondTimer * _finalValue);
  Get<Text>()->SetText(std::to_string(counted == 0 ? 1 : counted));
}

}  // namespace brisquel

#include "levels/panels/GameplayWinGamePanelXpAnim.h"

#include <algorithm>

#include "core/audio/MusicManager.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"

namespace brisquel {

constexpr float kFillSeconds = 0.8f;
constexpr float kFullBarPause = 1;
// Before the level-up panel takes a tap.
constexpr float kLevelUpPause = 1;

void GameplayWinGamePanelXpAnim::InitBar(rules::Experience before, int xpGained) {
  _playerLevel = before.level;
  _xp = rules::XpForNextLevel(_playerLevel) - before.xpMissing;
  _remainingGainedXp = xpGained;
  Child<Text>("PlayerLevel")->SetText(std::to_string(_playerLevel));
  Child<Text>("Gained")->SetText(fmt::format("+ {} XP", xpGained));
  Draw(_xp);
}

Routine GameplayWinGamePanelXpAnim::Fill() {
  Child("Gained")->Show();
  const int initialLevel = _playerLevel;
  while (_remainingGainedXp > 0) {
    const int needed = rules::XpForNextLevel(_playerLevel);
    const int gain = std::min(_remainingGainedXp, needed - _xp);
    _remainingGainedXp -= gain;
    co_await FillTo(_xp + gain);
    if (_xp < needed) break;

    Child<Text>("PlayerLevel")->SetText(std::to_string(++_playerLevel));
    if (_remainingGainedXp > 0) co_await Seconds(kFullBarPause);
    _xp = 0;
    Draw(0);
  }
  if (_playerLevel > initialLevel) co_await ShowLevelUp();
}

Routine GameplayWinGamePanelXpAnim::FillTo(int finalXp) {
  for (float share = 0; share < 1; share += Time::Delta() / kFillSeconds) {
    Draw(Lerp<float>(_xp, finalXp, share));
    co_await NextFrame();
  }
  _xp = finalXp;
  Draw(_xp);
}

void GameplayWinGamePanelXpAnim::Draw(float xp) const {
  const int needed = rules::XpForNextLevel(_playerLevel);
  Child<Image>("Fill")->SetFillAmount(xp / needed);
  Child<Text>("Label")->SetText(fmt::format("{}/{}", static_cast<int>(xp), needed));
}

Routine GameplayWinGamePanelXpAnim::ShowLevelUp() {
  const auto panel = Child<Button>("LevelUpPanel");
  MusicManager::PlayEffect("LevelUpSFX");
  panel->Child<Text>("NewLevel")->SetText(std::to_string(_playerLevel));
  panel->Show();
  co_await Seconds(kLevelUpPause);
  panel->SetInteractable(true);
  panel->OnClick(panel.Get(), &Button::Hide);
  co_await Until([&] { return !panel->GetNode()->IsShown(); });
}

}  // namespace brisquel

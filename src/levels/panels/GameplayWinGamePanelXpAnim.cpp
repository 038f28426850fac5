/*
 * Plays a gain of experience as a run of bar fills. InitBar has to come first: it sets the level
 * and the whole gain, and PrepareFill cuts from that gain the part that fits into the current
 * level. StartAnim then fills the bar, and after each completed level it prepares the next fill
 * from zero, until one stops short of the bar's end.
 */
#include "levels/panels/GameplayWinGamePanelXpAnim.h"

#include <algorithm>

#include "core/audio/MusicManager.h"
#include "engine/base/Time.h"

namespace brisquel {

constexpr float kFillingTimeout = 0.8f;
constexpr float kFullBarPause = 1;
// Before the level-up panel takes a tap.
constexpr float kLevelUpPause = 1;

void GameplayWinGamePanelXpAnim::Awake() {
  _barFilling = Child<Image>("Fill");
  _barValueText = Child<Text>("Label");
  _playerLevelText = Child<Text>("PlayerLevel");
  _totalXpGainedText = Child<Text>("Gained");
  _levelUPPanel = Child<Button>("LevelUpPanel");
  _levelUPPanel->OnClick(this, &GameplayWinGamePanelXpAnim::CloseLevelUpPanel);
}

void GameplayWinGamePanelXpAnim::InitBar(rules::Experience before, int xpGained) {
  _playerLevel = before.level;
  _remainingGainedXp = xpGained;
  _playerLevelText->SetText(std::to_string(_playerLevel));
  _totalXpGainedText->SetText(fmt::format("+ {} XP", xpGained));
  // The points already held are the level's size less what is missing. With 100 for the level, 30
  // missing and a gain of 50, the fill runs from 70 to 100 and leaves 20 for the next level.
  PrepareFill(rules::XpForNextLevel(_playerLevel) - before.xpMissing);
}

void GameplayWinGamePanelXpAnim::PrepareFill(int initialXp) {
  _xpForNextLevel = rules::XpForNextLevel(_playerLevel);
  _initialXp = initialXp;
  _finalXp = std::min(_initialXp + _remainingGainedXp, _xpForNextLevel);
  _remainingGainedXp -= _finalXp - _initialXp;
  Draw(_initialXp);
}

Routine GameplayWinGamePanelXpAnim::StartAnim() {
  _totalXpGainedText->Show();
  co_await Fill();
  // A gain that ends exactly on the level's end is a level-up too. Nothing remains then, so there
  // is no pause, and the new bar stays empty without a fill.
  while (_finalXp == _xpForNextLevel) {
    _levelUp = true;
    _playerLevelText->SetText(std::to_string(++_playerLevel));
    if (_remainingGainedXp > 0) co_await Seconds(kFullBarPause);
    InitBarAfterLevelUP();
    if (_finalXp > 0) co_await Fill();
  }
  if (_levelUp) co_await ShowLevelUp();
}

Routine GameplayWinGamePanelXpAnim::Fill() {
  for (float share = 0; share < 1; share += Time::Delta() / kFillingTimeout) {
    Draw(Lerp<float>(_initialXp, _finalXp, share));
    co_await NextFrame();
  }
  // The loop stops before it draws a share of 1, so the exact end is drawn here.
  Draw(_finalXp);
}

void GameplayWinGamePanelXpAnim::Draw(float xp) const {
  _barFilling->SetFillAmount(xp / _xpForNextLevel);
  _barValueText->SetText(fmt::format("{}/{}", static_cast<int>(xp), _xpForNextLevel));
}

Routine GameplayWinGamePanelXpAnim::ShowLevelUp() {
  MusicManager::PlayEffect("LevelUpSFX");
  _levelUPPanel->Child<Text>("NewLevel")->SetText(std::to_string(_playerLevel));
  _levelUPPanel->Show();
  co_await Seconds(kLevelUpPause);
  _levelUPPanel->SetInteractable(true);
  co_await Until([this] { return !_levelUPPanel->GetNode()->IsShown(); });
}

}  // namespace brisquel

/*
 * Turns reports from the playfield into changes of lives, streaks and trigger mode, and into
 * popups. Trigger pops are counted up by AddTriggerPops and down by RemoveFromActivePops. When the
 * count reaches 0, ShowPerfectDodge awards the medal if the flag is still set, and
 * RestartTriggerMode then clears the count, the mode and the flag.
 */
#include <algorithm>

#include "levels/play/GameplayManagerBase.h"
#include "levels/play/GameplayPopups.h"

namespace brisquel {

// What the playfield reports to either kind of play.

constexpr int kThornsToIntimidate = 2;

void GameplayManagerBase::IncrementComboStreak(Vec2 position) {
  _thornStreak = 0;
  _scoring.IncrementComboStreak(position);
}

void GameplayManagerBase::IncrementThornStreak() {
  // Two thorns with no combo pop between them start the intimidation, since IncrementComboStreak
  // clears the count.
  if (++_thornStreak < kThornsToIntimidate) return;
  _thornStreak = 0;
  // The thorn may just have taken the last life.
  if (!_isPlaying) return;
  _intimidationActive = true;
  StartIntimidation();
}

void GameplayManagerBase::AddLives(int value, bool popMissed) {
  _lives = std::clamp(_lives + value, 0, _maxLives);
  if (value < 0 && _isInTriggerMode) _perfectDodge = false;
  if (popMissed) {
    ++_missedPops;
    ShowGameplayPopup("PopMissedPopup");
  }
  // OnOutOfLives may give a life back, so the HUD is set from _lives after it. The state check
  // keeps losses after the end of play from calling it again.
  if (_lives == 0 && IsUndecided()) OnOutOfLives();
  _hudPanel->SetLives(_lives);
}

void GameplayManagerBase::SetLives(int lives) {
  _lives = lives;
  _hudPanel->SetLives(lives);
}

void GameplayManagerBase::RemoveFromActivePops(int pops, bool isTriggerPop) {
  // With no trigger pops outstanding there is nothing to finish, so a late report doesn't end the
  // mode a second time.
  if (!isTriggerPop || _triggerPops == 0) return;
  _triggerPops = std::max(_triggerPops - pops, 0);
  if (_triggerPops == 0) ShowPerfectDodge();
}

void GameplayManagerBase::ShowPerfectDodge() {
  if (_perfectDodge) {
    ShowGameplayPopup("PerfectDodgePopup");
    _scoring.AddMedal("PD1");
  }
  RestartTriggerMode(0);
}

void GameplayManagerBase::RestartTriggerMode(int triggerPops) {
  _triggerPops = triggerPops;
  _isInTriggerMode = triggerPops > 0;
  _perfectDodge = false;
}

void GameplayManagerBase::ShowGameplayPopup(std::string_view popupCode) {
  GameplayPopups::Show(popupCode);
}

void GameplayManagerBase::ShowPowerAbilityPopup(std::string_view popupCode, AbilityCode ability, Vec2 position) {
  GameplayPopups::ShowAbility(popupCode, ability, position);
}

void GameplayManagerBase::ShowPowerAbilityPopup(int damage, const std::vector<AbilityCode>& abilities, Vec2 position) {
  GameplayPopups::ShowDamage(damage, abilities, position);
}

void GameplayManagerBase::RequestPopPower(const std::string& powerCode, const std::string& powerRarity, int powerClass,
                                          int powerFrameIndex) {
  if (!_isPlaying) return;
  _shooter->ShootPowers(powerCode, powerFrameIndex);
  GameplayPopups::ShowPowerPopup(powerCode, powerRarity, powerClass);
}

}  // namespace brisquel

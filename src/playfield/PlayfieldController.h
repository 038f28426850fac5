#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "playfield/powers/AbilityCode.h"

namespace brisquel {

class GameplayPowerButton;

// Whoever runs the playfield, and hears all that happens on it: an adventure level or an endless run.
// Positions are in world units.
class PlayfieldController : public Component {
 public:
  // The scene's controller, also after its play has ended. Throws when there is none.
  static PlayfieldController& Current();

  // While false, pops take no taps.
  virtual bool IsPlaying() const = 0;

  virtual void AddPopsScore(int value) = 0;
  virtual void IncrementComboStreak(Vec2 position) = 0;
  virtual void ResetComboStreak() = 0;
  virtual void IncrementThornStreak() = 0;
  virtual void AddLives(int value, bool popMissed) = 0;
  // Each counted pop calls this once. A list balloon that ends in trigger mode passes true although no event counted
  // it, so the trigger pops must not fall below 0.
  virtual void RemoveFromActivePops(int pops, bool isTriggerPop) = 0;

  // Only an adventure level keeps these counts.
  virtual void AddToActivePops(int /*pops*/) {}
  virtual void AddEssencesGained(int /*value*/) {}
  virtual void AddGenericPopPopped(const std::string& /*popCode*/) {}
  virtual void AddShowcasePopped(const std::string& /*popCode*/) {}

  virtual void AddTriggerPops(int pops) = 0;
  virtual bool IsInTriggerMode() const = 0;
  virtual void SetTriggerMode(bool active) = 0;
  virtual void SetPerfectDodge() = 0;
  virtual void StopIntimidation() = 0;

  virtual void PlayBGAnimation(std::string_view animation) = 0;
  virtual void ShowGameplayPopup(std::string_view popupCode) = 0;
  virtual void ShowPowerAbilityPopup(std::string_view popupCode, AbilityCode ability, Vec2 position) = 0;
  virtual void ShowPowerAbilityPopup(int damage, const std::vector<AbilityCode>& abilities, Vec2 position) = 0;

  virtual void RequestPopPower(const std::string& powerCode, const std::string& powerRarity, int powerClass,
                               int powerFrameIndex) = 0;
  virtual Handle<GameplayPowerButton> GetPowerButton(int index) = 0;
  virtual void SetPowersIncrement(int value) = 0;

 protected:
  // To be called on waking.
  void BecomeCurrent();
};

}  // namespace brisquel

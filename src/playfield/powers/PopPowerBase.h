#pragma once

#include <string>
#include <string_view>

#include "playfield/pops/PopcornBase.h"
#include "playfield/powers/PopPowerStatus.h"

namespace brisquel {

// The pop of a power, launched by a button of the team. Tapped, it stays to run the power's effect; missed, it is
// wasted. Either starts the button's cooldown.
class PopPowerBase : public PopcornBase {
 public:
  void SetPowerFrameIndex(int index) { _powerFrameIndex = index; }
  const PopPowerStatus& GetPowerStatus() const { return *_powerStatus; }

 protected:
  explicit PopPowerBase(std::string powerCode) : _powerCode(std::move(powerCode)) {}

  void CustomInit() override;
  // Adds the power's abilities to its status, once in a level.
  virtual void FillStatus(PopPowerStatus& status, int powerClass) const = 0;
  // From the tap to the end of the power's duration, in real time.
  virtual Routine PowerEffect() = 0;

  // Of the power's own bundle.
  std::string Bundle() const { return "gameplay_powers_" + _powerCode; }
  Template GetTemplate(std::string_view name) const;
  // Nothing moves, taps or collects it any more.
  void Settle();
  void Explode(const Template& powerExplosion) const;
  void StartAbilities() const;
  // Between these, each tap on armour has the damage of the power's element.
  void StartAdvantage() const;
  void StopAdvantage() const;

  const std::string _powerCode;
  int _powerClass = 1;

 private:
  void PopHit() final;
  void Collected() final { StartCooldown(); }
  void BuildStatus() const;
  void SetPowerGraphic();
  void StartCooldown() const;
  Routine RunEffect();

  std::shared_ptr<const PopPowerStatus> _powerStatus;
  // The team slot of the button that launched it.
  int _powerFrameIndex = 0;
};

}  // namespace brisquel

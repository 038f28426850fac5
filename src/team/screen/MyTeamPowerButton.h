#pragma once

#include <string>

#include "data/save/Powers.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace brisquel {

class MyTeamController;

// One power's card in the grid. Until the power is owned it keeps the template's locked look, and ignores taps.
class MyTeamPowerButton final : public Component {
 public:
  static constexpr char kBundle[] = "myteam_ui_card";

  void InitPower(std::string powerCode);
  // Shows the picture, stars and PP that the save holds.
  void RealodPowerCard() const;
  void DeselectCard();

  const std::string& GetPowerCode() const { return _powerCode; }
  bool IsUnlocked() const { return _isUnlocked; }
  bool IsSelected() const { return _isSelected; }

 private:
  void Awake() override;
  void SetUnlocked();
  // The PP bar, the mark of a power that can evolve, and the stars.
  void SetPowerState(const save::Power& power) const;
  void SetPowerSelectionState();
  void SelectCard();
  void SetSelected(bool selected);
  void ClearNewMark() const;
  void ShowPowerInfoPanel();

  std::string _powerCode;
  std::string _powerRarity;
  bool _isUnlocked = false;
  bool _isSelected = false;

  Handle<Animator> _powerCardFront;
  Handle<Image> _powerImage;
  Handle<Image> _elementImage;
  Handle<Node> _newPowerImage;
  Handle<Node> _powerInfoButton;
  Handle<Node> _selectedEffect;
  Handle<MyTeamController> _team;
};

}  // namespace brisquel

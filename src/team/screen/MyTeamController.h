#pragma once

#include <string>
#include <vector>

#include "core/navigation/ChangeSceneAlertBase.h"
#include "data/save/Powers.h"
#include "team/screen/MyTeamPowerItemButton.h"
#include "team/screen/MyTeamPowerTeamButton.h"
#include "team/screen/PowerCardGrid.h"
#include "team/screen/TeamPods.h"

namespace brisquel {

class MyTeamPowerInfoPanelController;
class Text;

// The scene "MyTeamMenu": the team being edited, and the ways out. Nothing is stored before the server has agreed.
class MyTeamController final : public ChangeSceneAlertBase {
 public:
  static Handle<MyTeamController> Find() { return Node::Named("MyTeamController")->Get<MyTeamController>(); }

  void ShowChangeSceneAlert(const std::string& sceneToLoad) override;

  // While a card is selected, a tap on a slot puts its power there.
  bool IsInChangeMode() const { return static_cast<bool>(_myPowers.Selected()); }
  void ChangeTeamPower(int position);
  void RemoveTeamPower(int position);
  void DeselectPowers() const { _myPowers.DeselectAll(); }

  void ShowPowerInfoPanel(const std::string& powerCode);
  // Redraws the slots, the cards and the item counters from the save.
  void UpdatePowersAfterUpgrade() const;

 private:
  void Awake() override;
  Routine LoadAssetBundles();
  void LoadPowersItems();
  void ReloadPowersItems() const;
  Routine LoadPowerInfoPanel();
  Routine WaitForPowerInfoPanel(std::string powerCode);
  void OpenPowerInfoPanel(const std::string& powerCode);
  void SetCurrentTeamPowers() const;

  void SaveTeam();
  void SaveAndExit();
  void SendTeam(void (MyTeamController::*onSaved)());
  void SaveTeamCallback();
  void SaveAndExitCallback();
  void StoreTeam();

  void BackButton();
  void ShowAlertPanel(std::string sceneToLoad);
  void ExitAndDontSave() const { LoadChosenScene(); }

  PowerCardGrid _myPowers;
  std::vector<Handle<MyTeamPowerTeamButton>> _teamPowers;
  std::vector<Handle<MyTeamPowerItemButton>> _itemsButtons;
  Handle<TeamPods> _teamEffectsPanel;
  Handle<Node> _powerCardsPanel;
  Handle<Text> _ownedPowersText;
  Handle<Node> _itemsPanel;
  Handle<MyTeamPowerInfoPanelController> _powerInfoPanel;
  save::Team _currentTeamPowers;
  bool _teamModified = false;
  bool _powerInfoPanelLoading = true;
};

}  // namespace brisquel

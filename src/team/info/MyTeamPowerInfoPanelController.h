#pragma once

#include <string>
#include <string_view>

#include "core/powers/PowerCardPanel.h"
#include "data/GeneralInfo.h"
#include "data/save/Powers.h"
#include "engine/render/text/Text.h"

namespace brisquel {

class MyTeamController;
class MyTeamEvolutionPanelController;
class MyTeamIncrementPPPanelController;
class MyTeamTranscendencyPanelController;

// The large card of a power that the player owns, from which it is fed, evolved and transcended.
class MyTeamPowerInfoPanelController final : public PowerCardPanel {
 public:
  // Fills the card from the save, and plays its opening.
  void SetInfoPanel(std::string powerCode);
  // The picture is hidden while a result plays over the card.
  void ReEnablePower() const { _powerImage->Show(); }

  // These are in PowerUpgrades.cpp. The pump-up keeps the points, then the panel shows them.
  static void IncrementPowerPP(std::string_view powerCode, int ppIncrement);
  void ShowAddedPP(int ppIncrement);
  void EvolvePower();
  void TranscendPower();
  // What the player is told is lacking for the next star or class; empty when nothing is.
  std::string EvolutionShortage() const;
  std::string TranscendenceShortage() const;

 private:
  void Awake() override;
  void ClosePowerInfoPanel() override;

  void SetAura();
  void SetPowerEvolution() const;
  void SetPowerTranscendency() const;
  void SetChangeMarkers() const;

  template <class Panel>
  Panel& Open(Handle<Panel>& panel, std::string_view name);
  void OpenIncrementPPPanel();
  void OpenPowerEvolvePanel();
  void OpenPowerTranscendPanel();

  GeneralInfo::UpgradeCost TranscendenceCost() const;
  void EvolvePowerCallback();
  void TranscendPowerCallback();
  bool GrantMaxedAvatar() const;
  void StoreUpgrade() const;
  void ShowToast(std::string_view text) const;

  std::string _powerCode;
  std::string _powerRarity;
  save::Power _power;
  Handle<Node> _powerAuraOP;
  Handle<Node> _powerAuraSP;
  Handle<MyTeamIncrementPPPanelController> _powerPPIncrementPanel;
  Handle<MyTeamEvolutionPanelController> _powerEvolutionPanel;
  Handle<MyTeamTranscendencyPanelController> _powerTranscendencyPanel;

  Handle<Node> _powerImage;
  Handle<Node> _evolutionStarsPanel;
  Handle<Node> _classStarsPanel;
  Handle<Text> _powerPPText;
  Handle<Node> _openIncrementPPButton;
  Handle<MyTeamController> _team;
};

}  // namespace brisquel

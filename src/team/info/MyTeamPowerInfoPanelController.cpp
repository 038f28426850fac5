/*
 * Draws the card of an owned power and opens the panels that feed, evolve and transcend it.
 * SetInfoPanel loads the power from the save into _power, and the drawing steps after it read that
 * copy, so a change made only in the save shows after the next SetInfoPanel. Each panel is created
 * on first use, kept, and given this card, whose methods it calls to check or carry out an
 * upgrade.
 */
#include "team/info/MyTeamPowerInfoPanelController.h"

#include <fmt/format.h>

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/powers/PowerStatRows.h"
#include "core/powers/StarRow.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "team/PowerProgress.h"
#include "team/info/MyTeamEvolutionPanelController.h"
#include "team/info/MyTeamIncrementPPPanelController.h"
#include "team/info/MyTeamTranscendencyPanelController.h"
#include "team/screen/MyTeamController.h"

namespace brisquel {
namespace {

constexpr char kIdleStars[] = "IdleStarsPanelEffect";

}  // namespace

void MyTeamPowerInfoPanelController::Awake() {
  _team = MyTeamController::Find();
  _powerImage = Child("PowerImage");
  _evolutionStarsPanel = Child("EvolutionStarsPanel");
  _classStarsPanel = Child("ClassStarsPanel");
  _powerPPText = Child<Text>("PPText");
  _openIncrementPPButton = Child("IncrementPPButton");

  PowerCardPanel::Awake();
  _evolutionStarsPanel->Get<Button>()->OnClick(this, &MyTeamPowerInfoPanelController::OpenPowerEvolvePanel);
  _classStarsPanel->Get<Button>()->OnClick(this, &MyTeamPowerInfoPanelController::OpenPowerTranscendPanel);
  _openIncrementPPButton->Get<Button>()->OnClick(this, &MyTeamPowerInfoPanelController::OpenIncrementPPPanel);
}

void MyTeamPowerInfoPanelController::SetInfoPanel(std::string powerCode) {
  // The code, rarity and saved power are set before any drawing, because the steps below read
  // these members and not arguments alone.
  _powerCode = std::move(powerCode);
  _powerRarity = GeneralInfo::GetPowerRarity(_powerCode);
  _power = save::LoadPower(_powerCode);

  ShowPower(_powerCode, _power.powerClass);
  SetAura();
  SetPowerEvolution();
  SetPowerTranscendency();
  SetSpecificsPanel(_powerCode, _power.stars, _power.powerClass);
  SetChangeMarkers();
  StartRoutine(PlayCardAnim(_powerRarity));
}

void MyTeamPowerInfoPanelController::SetAura() {
  const bool isOp = _powerRarity == rules::kRarityOp;
  // A reference to the member, so that the aura created below is kept there and each kind is made
  // just once. Any rarity other than OP takes the SP one.
  Handle<Node>& aura = isOp ? _powerAuraOP : _powerAuraSP;
  const auto holder = Child("Auras");
  if (!aura) {
    aura = isOp ? AssetBundlesManager::Instantiate("powers_aura_op", "PowerAuraOP", holder)
                : AssetBundlesManager::Instantiate("powers_aura_sp", "PowerAuraSP", holder);
  }
  // Both auras share the holder, so the one left from a power of the other kind is hidden here.
  for (const auto& child : holder->Children()) child->SetShown(child == aura);
}

void MyTeamPowerInfoPanelController::SetPowerEvolution() const {
  const PowerProgress progress(_power);
  // Goes by PP alone: the stars can glow while golives are still lacking, which the evolution
  // panel then shows.
  const bool isEvolvable = progress.IsEvolvable();
  if (isEvolvable) {
    StarRow(_evolutionStarsPanel).ShowWithNext(_power.stars);
  } else {
    StarRow(_evolutionStarsPanel).ShowAtRest(_power.stars);
  }
  // At the maximum the star button is off and the PP button hidden, so neither panel can be opened
  // from here to ask for a star that doesn't exist.
  _evolutionStarsPanel->Get<Button>()->SetInteractable(!progress.IsMaxed());
  _evolutionStarsPanel->Get<Animator>()->Play(isEvolvable ? "EvolvableStarsPanelEffect" : kIdleStars);

  _openIncrementPPButton->SetShown(!progress.IsMaxed());
  _powerPPText->SetShown(!progress.IsMaxed());
  _powerPPText->SetText(fmt::format("{}/{}", _power.pp, progress.GetNextUpgradePPCost()));
  // At the maximum the goal is 0, so a PP count of 0 or more gives a full bar.
  Child<Image>("PPBar/Fill")->SetFillAmount(progress.Fill());
  Child<Animator>("PPBarEffect")->Play(isEvolvable ? "PPBarEvolvableAnim" : "PPBarIdleAnim");
}

void MyTeamPowerInfoPanelController::SetPowerTranscendency() const {
  SetClassStars(_power.powerClass);
  const bool hasNextClass = _power.powerClass < rules::kMaxPowerClass;
  // The test for a next class comes first, since the shortage looks up the price of one class
  // more. Unlike the evolution glow, this one needs the whole price to be held.
  const bool isAffordable = hasNextClass && TranscendenceShortage().empty();
  _classStarsPanel->Get<Button>()->SetInteractable(hasNextClass);
  _classStarsPanel->Get<Animator>()->Play(isAffordable ? "TranscendableStarsPanelEffect" : kIdleStars);
}

void MyTeamPowerInfoPanelController::SetChangeMarkers() const {
  const auto now = GeneralInfo::GetPowerStats(_powerCode, _power.stars);
  // Without enough PP the stats are compared with themselves, so no row differs and no marker
  // shows.
  const auto next =
      PowerProgress(_power).IsEvolvable() ? GeneralInfo::GetPowerStats(_powerCode, _power.stars + 1) : now;
  for (const PowerStatRow& row : kPowerStatRows) {
    Child("DetailsPanel")->Child(row.node)->Child("Marker")->SetShown(row.Differs(now, next));
  }
}

// Creates the panel under the card the first time and keeps it in the handle passed by reference;
// later calls show the same one. It may still hold the contents of an earlier opening, so callers
// follow with SetPanel.
template <class Panel>
Panel& MyTeamPowerInfoPanelController::Open(Handle<Panel>& panel, std::string_view name) {
  if (!panel) panel = AssetBundlesManager::Instantiate(kBundle, name, GetNode())->template Add<Panel>();
  panel->Show();
  return *panel;
}

void MyTeamPowerInfoPanelController::OpenIncrementPPPanel() {
  // The panel keeps copies of the PP and the goal, so it is given the current ones on each
  // opening.
  Open(_powerPPIncrementPanel, "IncrementPPPanel")
      .SetPanel(this, _powerCode, _powerRarity, _power.pp, PowerProgress(_power).GetNextUpgradePPCost());
}

void MyTeamPowerInfoPanelController::OpenPowerEvolvePanel() {
  Open(_powerEvolutionPanel, "EvolutionPanel").SetPanel(this, _powerCode, _power.stars);
}

void MyTeamPowerInfoPanelController::OpenPowerTranscendPanel() {
  Open(_powerTranscendencyPanel, "TranscendencyPanel").SetPanel(this, _powerCode, _powerRarity, _power.powerClass);
}

void MyTeamPowerInfoPanelController::ClosePowerInfoPanel() {
  // A panel that was never opened has an empty handle. The others are hidden one by one, since
  // they live under the card and would otherwise still be open when it is shown again, perhaps for
  // another power.
  if (_powerEvolutionPanel) _powerEvolutionPanel->Hide();
  if (_powerTranscendencyPanel) _powerTranscendencyPanel->Hide();
  if (_powerPPIncrementPanel) _powerPPIncrementPanel->Hide();
  Child("ClosePowerInfoButton")->Hide();
  SwitchToDetailsView();
  AlertPopupManager::DestroyActiveTextPopup();
  Hide();
}

}  // namespace brisquel

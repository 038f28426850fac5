/*
 * Draws one power's card and handles its selection. InitPower() sets the card up once and, for an
 * owned power, goes on to SetUnlocked(), which hooks up the taps and then draws the saved progress
 * through RealodPowerCard(). That last step is repeated alone after an upgrade. Selecting goes
 * through the controller, which deselects the whole grid first, so at most one card is selected at
 * a time.
 */
#include "team/screen/MyTeamPowerButton.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/powers/PowerArt.h"
#include "core/powers/StarRow.h"
#include "data/GeneralInfo.h"
#include "data/save/Powers.h"
#include "engine/ui/Button.h"
#include "team/PowerProgress.h"
#include "team/screen/MyTeamController.h"

namespace brisquel {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr float kRestingScale = 1.1f;
constexpr float kSelectVolume = 0.1f;

}  // namespace

void MyTeamPowerButton::Awake() {
  _team = MyTeamController::Find();
  _powerCardFront = Child<Animator>("CardFront");
  _powerImage = Child<Image>("Picture");
  _elementImage = Child<Image>("Element");
  _newPowerImage = Child("NewMark");
  _powerInfoButton = Child("InfoButton");
  _selectedEffect = Child("SelectedEffect");
}

void MyTeamPowerButton::InitPower(std::string powerCode) {
  _powerCode = std::move(powerCode);
  // Read before anything else, because the names of the idle clip, the flash clip and the aura all
  // end in the rarity.
  _powerRarity = GeneralInfo::GetPowerRarity(_powerCode);
  _powerCardFront->Play("PowerCardIdleEffect" + _powerRarity);
  _elementImage->SetSprite(PowerElementIcon(_powerCode));

  const save::Power power = save::LoadPower(_powerCode);
  // An owned card gets its picture from RealodPowerCard() at the end of SetUnlocked(); the line
  // below serves only locked ones.
  if (power.IsOwned()) return SetUnlocked();
  _powerImage->SetSprite(PowerPicture(_powerCode, power.powerClass));
}

void MyTeamPowerButton::SetUnlocked() {
  _isUnlocked = true;
  Child("Lock")->Hide();
  Child("PPBar")->Show();
  _newPowerImage->SetShown(AlertsNotificationManager::CheckNotification(badge::kPowers, _powerCode));
  for (const auto& image : {Get<Image>(), _powerImage, _elementImage, _powerCardFront->Get<Image>()})
    image->SetColor(kWhite);
  Get<Button>()->SetInteractable(true);
  Get<Button>()->OnClick(this, &MyTeamPowerButton::SetPowerSelectionState);
  _powerInfoButton->Get<Button>()->OnClick(this, &MyTeamPowerButton::ShowPowerInfoPanel);
  // Each call would add another aura and hook the taps up again, so this method must run once per
  // card, while RealodPowerCard() may run any number of times.
  AssetBundlesManager::Instantiate(kBundle, "PowerAura" + _powerRarity, _powerImage->GetNode());
  RealodPowerCard();
}

void MyTeamPowerButton::RealodPowerCard() const {
  const save::Power power = save::LoadPower(_powerCode);
  _powerImage->SetSprite(PowerPicture(_powerCode, power.powerClass));
  SetPowerState(power);
}

void MyTeamPowerButton::SetPowerState(const save::Power& power) const {
  const PowerProgress progress(power);
  Child<Image>("PPBar/Fill")->SetFillAmount(progress.Fill());
  Child("UpgradableEffect")->SetShown(progress.IsEvolvable());
  StarRow(Child("EvolutionStars")).Show(power.stars);
  StarRow(Child("TranscendencyStars")).Show(power.powerClass);
}

void MyTeamPowerButton::SetPowerSelectionState() {
  if (_isSelected) return DeselectCard();
  SelectCard();
}

void MyTeamPowerButton::SelectCard() {
  // This deselects every card, this one included, so it has to come before SetSelected(true); the
  // other way round, the card would lose its selection at once.
  _team->DeselectPowers();
  SetSelected(true);
  MusicManager::PlayEffect("TeamCardSelectSFX", kSelectVolume);
  _powerCardFront->Play("PowerCardFlashEffect" + _powerRarity);
  // Only the first selection of a new power finds the mark shown, which spares later taps the
  // removal and the badge refresh.
  if (_newPowerImage->IsShown()) ClearNewMark();
}

void MyTeamPowerButton::DeselectCard() {
  SetSelected(false);
}

void MyTeamPowerButton::SetSelected(bool selected) {
  // PowerCardGrid::Selected() looks for this flag, so setting it is also what puts the team slots
  // into change mode.
  _isSelected = selected;
  _selectedEffect->SetShown(selected);
  _powerInfoButton->SetShown(selected);
  GetNode()->SetScale(selected ? kSelectedScale : kRestingScale);
}

void MyTeamPowerButton::ClearNewMark() const {
  _newPowerImage->Hide();
  AlertsNotificationManager::RemoveNotification(badge::kPowers, _powerCode);
  QuickMenuController::RefreshBadges();
}

void MyTeamPowerButton::ShowPowerInfoPanel() {
  // Ends change mode before the panel opens, so that a later tap on a slot does not place this
  // power.
  DeselectCard();
  _team->ShowPowerInfoPanel(_powerCode);
}

}  // namespace brisquel

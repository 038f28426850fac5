#include "team/screen/MyTeamPowerButton.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/powers/PowerArt.h"
#include "core/powers/StarRow.h"
#include "data/GeneralInfo.h"
#include "data/save/Powers.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "team/PowerProgress.h"
#include "team/screen/MyTeamController.h"

namespace brisquel {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr float kRestingScale = 1.1f;
constexpr float kSelectVolume = 0.1f;

}  // namespace

void MyTeamPowerButton::InitPower(std::string powerCode) {
  _powerCode = std::move(powerCode);
  _powerRarity = GeneralInfo::GetPowerRarity(_powerCode);
  Child<Animator>("CardFront")->Play("PowerCardIdleEffect" + _powerRarity);
  Child<Image>("Element")->SetSprite(PowerElementIcon(_powerCode));

  const save::Power power = save::LoadPower(_powerCode);
  if (power.IsOwned()) return SetUnlocked();
  Child<Image>("Picture")->SetSprite(PowerPicture(_powerCode, power.powerClass));
}

void MyTeamPowerButton::SetUnlocked() {
  _isUnlocked = true;
  Child("Lock")->Hide();
  Child("PPBar")->Show();
  Child("NewMark")->SetShown(AlertsNotificationManager::CheckNotification(badge::kPowers, _powerCode));
  for (const char* part : {"Picture", "Element", "CardFront"}) Child<Image>(part)->SetColor(kWhite);
  Get<Image>()->SetColor(kWhite);
  Get<Button>()->SetInteractable(true);
  Get<Button>()->OnClick(this, &MyTeamPowerButton::SetPowerSelectionState);
  Child<Button>("InfoButton")->OnClick(this, &MyTeamPowerButton::ShowPowerInfoPanel);
  AssetBundlesManager::Instantiate(kBundle, "PowerAura" + _powerRarity, Child("Picture"));
  RealodPowerCard();
}

void MyTeamPowerButton::RealodPowerCard() const {
  const save::Power power = save::LoadPower(_powerCode);
  const PowerProgress progress(power);
  Child<Image>("Picture")->SetSprite(PowerPicture(_powerCode, power.powerClass));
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
  MyTeamController::Find()->DeselectPowers();
  SetSelected(true);
  MusicManager::PlayEffect("TeamCardSelectSFX", kSelectVolume);
  Child<Animator>("CardFront")->Play("PowerCardFlashEffect" + _powerRarity);
  if (Child("NewMark")->IsShown()) ClearNewMark();
}

void MyTeamPowerButton::DeselectCard() {
  SetSelected(false);
}

void MyTeamPowerButton::SetSelected(bool selected) {
  _isSelected = selected;
  Child("SelectedEffect")->SetShown(selected);
  Child("InfoButton")->SetShown(selected);
  GetNode()->SetScale(selected ? kSelectedScale : kRestingScale);
}

void MyTeamPowerButton::ClearNewMark() const {
  Child("NewMark")->Hide();
  AlertsNotificationManager::RemoveNotification(badge::kPowers, _powerCode);
  QuickMenuController::RefreshBadges();
}

void MyTeamPowerButton::ShowPowerInfoPanel() {
  DeselectCard();
  MyTeamController::Find()->ShowPowerInfoPanel(_powerCode);
}

}  // namespace brisquel

/*
 * Sets up one ability icon, either unlocked with an effect or locked under a row of stars that
 * tells the class it needs. InitAbility keeps the ability and the panel handle, because the press
 * and release handlers use them later.
 */
#include "core/powers/MyTeamAbilityButton.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/powers/StarRow.h"
#include "core/widgets/CustomButton.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {
namespace {

constexpr float kLockStarsY = -276;

// Centres the stars around 0. Any class other than 1 or 2 gets three places.
std::vector<float> LockStarPlaces(int classNeeded) {
  if (classNeeded == 1) return {0};
  if (classNeeded == 2) return {-50, 50};
  return {-100, 0, 100};
}

}  // namespace

void MyTeamAbilityButton::InitAbility(std::string_view abilityCode, GeneralInfo::Ability ability, bool unlocked,
                                      Handle<Node> descriptionPanel, const std::string& abilityType) {
  _ability = std::move(ability);
  _descriptionPanel = std::move(descriptionPanel);
  Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kBundle, abilityCode));
  Child<Text>("AbilityName")->SetText(_ability.name);
  Get<CustomButton>()->OnPointerDown().Add(this, &MyTeamAbilityButton::ShowDescription);
  Get<CustomButton>()->OnPointerUp().Add(this, &MyTeamAbilityButton::HideDescription);

  if (unlocked) return Unlock(abilityType);
  // Reads the class from the member, since the parameter was moved from above.
  StarRow(Child("LockedPanel")).ShowAt(LockStarPlaces(_ability.classNeeded), kLockStarsY);
}

// The type completes the effect's name, so "Main" instantiates "AbilityEffectMain" under this
// icon.
void MyTeamAbilityButton::Unlock(const std::string& abilityType) const {
  Child("LockedPanel")->Hide();
  Get<Image>()->SetColor(kWhite);
  AssetBundlesManager::Instantiate(kBundle, "AbilityEffect" + abilityType, GetNode());
}

// The texts are written on each press, as another icon may have filled the shared panel since.
void MyTeamAbilityButton::ShowDescription() const {
  _descriptionPanel->Child<Text>("Name")->SetText(_ability.name);
  _descriptionPanel->Child<Text>("Description")->SetText(_ability.description);
  _descriptionPanel->Show();
}

void MyTeamAbilityButton::HideDescription() const {
  if (_descriptionPanel) _descriptionPanel->Hide();
}

}  // namespace brisquel

/*
 * Fills and animates the card of a power for the screens that derive from it. The derived class
 * decides when to call ShowPower, SetClassStars, SetSpecificsPanel and PlayCardAnim, and what
 * closing means; the two tabs work by themselves once Awake has bound them. No power is remembered
 * here, so the code, stars and class are passed in on each call.
 */
#include "core/powers/PowerCardPanel.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/powers/MyTeamAbilityButton.h"
#include "core/powers/PowerArt.h"
#include "core/powers/PowerStatRows.h"
#include "core/powers/StarRow.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"

namespace brisquel {
namespace {

constexpr float kCloseButtonDelay = 0.25f;
constexpr float kClassStarsY = -12;

// Places for one, two or three stars, centred around 0. Any class other than 1 or 2 gets three.
std::vector<float> ClassStarPlaces(int powerClass) {
  if (powerClass == 1) return {0};
  if (powerClass == 2) return {-27, 27};
  return {-55, 0, 55};
}

Sprite CardSprite(std::string_view name) {
  return AssetBundlesManager::GetSprite(PowerCardPanel::kBundle, name);
}

}  // namespace

// A derived class that overrides this must call it too, or the three buttons stay unbound. The
// close button reaches the override of ClosePowerInfoPanel, as that method is virtual.
void PowerCardPanel::Awake() {
  Child<Button>("DetailsButton")->OnClick(this, &PowerCardPanel::SwitchToDetailsView);
  Child<Button>("AbilitiesButton")->OnClick(this, &PowerCardPanel::SwitchToAbilitiesView);
  Child<Button>("ClosePowerInfoButton")->OnClick(this, &PowerCardPanel::ClosePowerInfoPanel);
}

void PowerCardPanel::ShowPower(const std::string& powerCode, int powerClass) const {
  Child<Image>("CardTop")->SetSprite(CardSprite("TopCard" + GeneralInfo::GetPowerRarity(powerCode)));
  Child<Text>("PowerName/Label")->SetText(GeneralInfo::GetPowerName(powerCode, powerClass));
  Child<Text>("CollectionCode")->SetText(powerCode + "/CW");
  Child<Image>("PowerElement")->SetSprite(PowerElementIcon(powerCode));
  SetPicture(powerCode, powerClass);
}

void PowerCardPanel::SetPicture(std::string_view powerCode, int powerClass) const {
  Child<Image>("PowerImage")->SetSprite(PowerPicture(powerCode, powerClass));
}

void PowerCardPanel::SetClassStars(int powerClass) const {
  StarRow(Child("ClassStarsPanel")).ShowAt(ClassStarPlaces(powerClass), kClassStarsY);
}

// Stars decide the stats and class decides the locks, so a change of either calls for this again.
void PowerCardPanel::SetSpecificsPanel(std::string_view powerCode, int stars, int powerClass) const {
  const auto stats = GeneralInfo::GetPowerStats(powerCode, stars);
  for (const PowerStatRow& row : kPowerStatRows) {
    Child("DetailsPanel")->Child(row.node)->Child<Text>("Value")->SetText(row.Text(stats));
  }
  // Clears the icons of an earlier call, which would otherwise stay beside the new ones. Main
  // abilities are then added before the extra ones.
  Child("AbilitiesPanel")->DestroyChildren();
  AddAbilities(GeneralInfo::GetPowerMainAbilities(powerCode), "Main", powerClass);
  AddAbilities(GeneralInfo::GetPowerExtraAbilities(powerCode), "Extra", powerClass);
}

void PowerCardPanel::AddAbilities(const std::vector<std::string>& codes, const std::string& type,
                                  int powerClass) const {
  for (const std::string& code : codes) {
    // The lookup takes the type in capitals, "MAIN", while InitAbility below gets it as "Main" to
    // build an effect name.
    const auto ability = GeneralInfo::GetPowerAbilityDescription(code, ToUpper(type));
    // A code without a description gets no icon, and the rest still follow.
    if (!ability) continue;
    // The ability is unlocked from its class upwards: one that needs class 2 is locked at class 1
    // and unlocked at 2 and 3.
    AssetBundlesManager::Instantiate(MyTeamAbilityButton::kBundle, "PowerAbilityButton", Child("AbilitiesPanel"))
        ->Add<MyTeamAbilityButton>()
        ->InitAbility(code, *ability, powerClass >= ability->classNeeded, Child("AbilityDescriptionPanel"), type);
  }
}

// The rarity ends the names of the light sprite and of two animations, so a new rarity needs all
// three. It is taken by value because a routine can outlive its caller's string.
Routine PowerCardPanel::PlayCardAnim(std::string rarity) const {
  Child<Image>("RarityEmblemLight")->SetSprite(CardSprite("LightEmblem" + rarity));
  Child<Animator>("RarityEmblemLight")->Restart();
  Child<Animator>("RarityEmblem")->Play("RarityEmblemAnim" + rarity);
  Child<Animator>("CardBottom")->Play("CardBottomFlashAnim" + rarity);
  co_await Seconds(kCloseButtonDelay);
  Child("ClosePowerInfoButton")->Show();
}

// Passes opposite flags to the two tabs, so that one panel is shown and the other hidden.
void PowerCardPanel::SwitchView(bool toDetails) const {
  SetTab("DetailsButton", "DetailsPanel", toDetails);
  SetTab("AbilitiesButton", "AbilitiesPanel", !toDetails);
}

void PowerCardPanel::SetTab(std::string_view button, std::string_view panel, bool active) const {
  Child(panel)->SetShown(active);
  Child<Image>(button)->SetSprite(CardSprite(active ? "ActiveButton" : "InactiveButton"));
  // Bumps the tab being opened, not the one being left.
  if (active) Child<Animator>(button)->Play("StatsButtonBumpAnim");
}

}  // namespace brisquel

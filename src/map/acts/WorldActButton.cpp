#include "map/acts/WorldActButton.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Props.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "map/MapKeys.h"
#include "map/MapScreen.h"
#include "rules/AdventureMap.h"

namespace brisquel {
namespace {

constexpr const char* kHiddenWhileLocked[] = {"LightEffect", "ActPicture",     "StarScorePanel", "StarTrophy",
                                              "Cleared",     "AdvPowersPanel", "MedalsPanel"};

}  // namespace

void WorldActButton::Configure(const Props& props) {
  _worldActNum = props.Int("act");
}

void WorldActButton::Awake() {
  Get<Button>()->OnClick(this, &WorldActButton::ClickAnimation);
}

void WorldActButton::LockAct(int world) const {
  Get<Button>()->SetInteractable(false);
  Get<Image>()->SetSprite(WorldSprite(world, "BGActs"));
  Child<Text>("ActName")->SetText(ToUpper(GeneralInfo::GetActName(world, _worldActNum)));
  Child("Lock")->Show();
  for (const char* part : kHiddenWhileLocked) Child(part)->Hide();
}

void WorldActButton::UnlockAct(int world) const {
  Get<Button>()->SetInteractable(true);
  Child("Lock")->Hide();
  Child("LightEffect")->Show();
  const auto picture = Child<Image>("ActPicture");
  picture->SetSprite(WorldSprite(world, fmt::format("Act{}", _worldActNum)));
  picture->Show();
}

void WorldActButton::SetStars(int stars) const {
  Child("StarScorePanel")->Show();
  Child<Text>("StarScorePanel/Label")->SetText(fmt::format("{} / {}", stars, rules::kStarsPerAct));
  Child("StarTrophy")->SetShown(stars == rules::kStarsPerAct);
}

void WorldActButton::SetMedals(int medals) const {
  const auto panel = Child("MedalsPanel");
  panel->SetShown(medals > 0);
  ShowFirstChildren(panel, medals);
}

void WorldActButton::PlayClearedAnim() const {
  Child<Animator>("Cleared")->PlayFromStart("ClearedActAnim");
}

void WorldActButton::SetAdvantagedPowers(const std::vector<std::string>& elements) const {
  Child("AdvPowersPanel")->Show();
  const auto icons = Child("AdvPowersPanel/Elements");
  const int count = static_cast<int>(elements.size());
  ShowFirstChildren(icons, count);
  for (int index = 0; index < count; ++index) {
    icons->ChildAt<Image>(index)->SetSprite(AssetBundlesManager::GetSprite("powers_elements", elements[index]));
  }
}

void WorldActButton::ClickAnimation() const {
  Get<Animator>()->PlayFromStart("WorldButtonClickAnim");
}

void WorldActButton::NextScene() const {
  GameManagerScript::Instance()._act = _worldActNum;
  GameSaveManager::SaveKeyToFileAndSync(keys::kLastLevelPlayed, keys::kNoLevelPlayed);
  Scenes::Load(kWorldLevelsScene);
}

}  // namespace brisquel

#include "map/worlds/WorldButton.h"

#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "map/MapScreen.h"
#include "rules/AdventureMap.h"

namespace brisquel {

void WorldButton::Awake() {
  Get<Button>()->OnClick(this, &WorldButton::ClickAnimation);
}

void WorldButton::SetWorld(int world, bool unlocked) {
  _worldNum = world;
  Child<Text>("WorldName")->SetText(GeneralInfo::GetWorldName(world));
  Child<Image>("WorldImage")->SetSprite(WorldSprite(world, unlocked ? "BGWorlds" : "BGWorldsLocked"));
  if (!unlocked) return;

  Child("Lock")->Hide();
  Get<Button>()->SetInteractable(true);
  Child("Dot")->SetShown(HasWorldBadge(world));
}

void WorldButton::SetStarTrophy(int stars) const {
  Child("WorldStars")->Show();
  Child<Text>("WorldStars/Label")->SetText(fmt::format("{}/{}", stars, rules::kStarsPerWorld));
}

void WorldButton::SetMedalTrophy(const Sprite& trophySprite) const {
  const auto trophy = Child<Image>("MedalTrophy");
  trophy->SetSprite(trophySprite);
  trophy->Show();
}

void WorldButton::ClickAnimation() const {
  Get<Animator>()->PlayFromStart("WorldButtonClickAnim");
}

void WorldButton::NextScene() const {
  GameManagerScript::Instance()._world = _worldNum;
  GameSaveManager::SyncFile();
  Scenes::Load(kWorldActsScene);
}

}  // namespace brisquel

#include "map/worlds/WorldButton.h"

#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "map/MapScreen.h"
#include "rules/AdventureMap.h"

namespace brisquel {

void WorldButton::Awake() {
  _worldmage = Child<Image>("WorldImage");
  _lockImage = Child("Lock");
  _medalTrophyImage = Child<Image>("MedalTrophy");
  _worldNameText = Child<Text>("WorldName");
  _worldStarsText = Child<Text>("WorldStars/Label");
  _alertPopup = Child("Dot");
  Get<Button>()->OnClick(this, &WorldButton::ClickAnimation);
}

void WorldButton::SetWorld(int world, bool unlocked) {
  _worldNum = world;
  _worldNameText->SetText(GeneralInfo::GetWorldName(world));
  _worldmage->SetSprite(WorldSprite(world, unlocked ? "BGWorlds" : "BGWorldsLocked"));
  if (!unlocked) return;

  _lockImage->Hide();
  Get<Button>()->SetInteractable(true);
  _alertPopup->SetShown(HasWorldBadge(world));
}

void WorldButton::SetStarTrophy(int stars) const {
  Child("WorldStars")->Show();
  _worldStarsText->SetText(fmt::format("{}/{}", stars, rules::kStarsPerWorld));
}

void WorldButton::SetMedalTrophy(const Sprite& trophySprite) const {
  _medalTrophyImage->SetSprite(trophySprite);
  _medalTrophyImage->Show();
}

void WorldButton::ClickAnimation() const {
  Get<Animator>()->PlayFromStart("WorldButtonClickAnim");
}

void WorldButton::NextScene() const {
  GameManagerScript::Instance()._world = _worldNum;
  GameSaveManager::SyncFile();
  GameManagerScript::LoadScene(kWorldActsScene);
}

}  // namespace brisquel

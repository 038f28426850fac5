/*
 * Holds the steps that the map's screens share: setting game state and music on entry, building
 * sprite names, filling difficulty badges and checking for notifications.
 */
#include "map/MapScreen.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "data/GeneralInfo.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "rules/Worlds.h"

namespace brisquel {

void EnterMapScreen(GameState state) {
  GameManagerScript::Instance()._gameState = state;
  MusicManager::PlayMusic("MainMenuST");
}

int SelectedDifficulty() {
  return static_cast<int>(GameManagerScript::Instance()._difficulty);
}

Sprite WorldSprite(int world, std::string_view picture) {
  // World 2 with the picture "BGActs" asks for the sprite "World2BGActs".
  return AssetBundlesManager::GetSprite("worlds_ui_sprites", fmt::format("World{}{}", world, picture));
}

Sprite DifficultySprite(int difficulty, std::string_view picture) {
  return AssetBundlesManager::GetSprite("worlds_ui_difficulty", fmt::format("Difficulty{}{}", difficulty, picture));
}

void ShowDifficulty(const Handle<Node>& badge, int difficulty) {
  badge->Get<Image>()->SetSprite(DifficultySprite(difficulty, "Button"));
  badge->Child<Text>("Label")->SetText(GeneralInfo::GetDifficultyName(difficulty));
}

void ShowFirstChildren(const Handle<Node>& parent, int count) {
  // Sets every child both ways, so a node can be reused with a smaller count. A count of 0 hides
  // them all, and one above the number of children shows them all.
  for (int index = 0; index < parent->ChildCount(); ++index) parent->ChildAt(index)->SetShown(index < count);
}

void PlayStampSound() {
  MusicManager::PlayEffect("ClearedEffect");
}

bool HasWorldBadge(int world) {
  for (int difficulty = 0; difficulty < rules::kDifficulties; ++difficulty) {
    // One waiting gift on any difficulty is enough, so the search stops there.
    if (AlertsNotificationManager::CheckNotificationGroup(badge::StarGifts(world, difficulty))) return true;
  }
  return AlertsNotificationManager::CheckNotificationGroup(badge::DifficultyUnlocked(world));
}

}  // namespace brisquel

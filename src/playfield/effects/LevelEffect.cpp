/*
 * Places a level type's effect on the main canvas, warming its pictures first. Scenery is
 * optional, but machinery is fetched without checking that it exists.
 */
#include "playfield/effects/LevelEffect.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/render/Screen.h"
#include "rules/GameplayLevelsManager.h"

namespace brisquel {

void CreateLevelEffect(std::string_view levelType, const Handle<Node>& mainCanvas) {
  const bool hasMachinery = rules::GameplayLevelsManager::GetLevelEffect(levelType);
  const std::string asset = fmt::format("{}{}", levelType, hasMachinery ? "LevelEffect" : "Scenery");
  if (!hasMachinery && !Assets::Has<Template>(kLevelEffectsBundle, asset)) return;

  const auto look = AssetBundlesManager::GetAsset<Template>(kLevelEffectsBundle, asset);
  Screen::Warm(look);
  const Handle<Node> effect = look.Instantiate(mainCanvas);
  effect->SetName(fmt::format("{}Effect", levelType));
  // The node's name doubles as the component's: type "Waterfall" would give "WaterfallEffect".
  if (hasMachinery) effect->AddByName(effect->Name());
}

}  // namespace brisquel

/*
 * Creates a world's background from that world's bundle and attaches its effect.
 */
#include "playfield/effects/WorldEffectBase.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/render/Screen.h"

namespace brisquel {

Handle<WorldEffectBase> WorldEffectBase::CreateBackground(int world) {
  const auto background = AssetBundlesManager::GetAsset<Template>(Bundle(world), fmt::format("World{}BG", world));
  Screen::Warm(background);
  // World 3 needs a component named "W3Effect", even though that class adds nothing.
  return background.Instantiate()->AddByName(fmt::format("W{}Effect", world)).As<WorldEffectBase>();
}

}  // namespace brisquel

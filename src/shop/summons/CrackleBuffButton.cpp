/*
 * Builds one buff badge from a bundled template and fills its picture, tint and texts from a
 * single buff code, while a press on the badge opens its info panel and a release closes it.
 */
#include "shop/summons/CrackleBuffButton.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/save/GameSaveManager.h"
#include "core/widgets/CustomButton.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

constexpr char kBuffsBundle[] = "crackle_ui_buffs";
constexpr Color kSpentTint = Color::FromBytes(79, 79, 79);

Handle<CrackleBuffButton> CrackleBuffButton::Create(const Handle<Node>& parent) {
  return AssetBundlesManager::Instantiate(kBuffsBundle, "CrackleBuff", parent)->Add<CrackleBuffButton>();
}

void CrackleBuffButton::Awake() {
  Get<CustomButton>()->OnPointerDown().Add(this, &CrackleBuffButton::ShowInfoPanel, true);
  Get<CustomButton>()->OnPointerUp().Add(this, &CrackleBuffButton::ShowInfoPanel, false);
}

// The code is both the sprite name and the end of the two text keys, so "HolkDRBuff" reads
// "crackle.buffs.name.HolkDRBuff"; a new buff needs all three entries. An inactive buff keeps its
// texts and only turns grey.
void CrackleBuffButton::SetBuff(const std::string& buffCode, bool buffActive) {
  Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kBuffsBundle, buffCode));
  Get<Image>()->SetColor(buffActive ? kWhite : kSpentTint);
  Child<Text>("Name")->SetText(GameSaveManager::LoadLocalizedString("crackle.buffs.name." + buffCode));
  Child<Text>("Effects")->SetText(GameSaveManager::LoadLocalizedString("crackle.buffs.description." + buffCode));
}

void CrackleBuffButton::ShowInfoPanel(bool shown) const {
  Child("InfoPanel")->SetShown(shown);
}

}  // namespace brisquel

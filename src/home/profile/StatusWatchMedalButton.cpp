/*
 * Fills a large view of one medal and shows it: the medal code picks the sprite and both localized
 * texts, while the value and the star count come straight from the caller. The children are looked
 * up once in Awake, and a later call only refills them.
 */
#include "home/profile/StatusWatchMedalButton.h"

#include "core/game/GameManagerScript.h"
#include "core/powers/StarRow.h"
#include "core/save/GameSaveManager.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"

namespace brisquel {

void StatusWatchMedalButton::Awake() {
  _medalImage = Child<Image>("Medal");
  _starsPanel = Child("Stars");
  _medalNameText = Child<Text>("Name");
  _medalDescriptionText = Child<Text>("Description");
  _medalsGainedText = Child<Text>("Gained");
  Get<Button>()->OnClick(this, &StatusWatchMedalButton::ClosePanel);
}

void StatusWatchMedalButton::ShowMedal(const std::string& medalCode, int medalValue, int medalStars) {
  // The handles filled below are set in Awake, so they must be in place by the time this returns.
  Show();
  _medalImage->SetSprite(AssetBundlesManager::GetSprite(kMedalsBundle, medalCode));
  StarRow(_starsPanel).Show(medalStars);
  _medalNameText->SetText(GameSaveManager::LoadLocalizedString("status.decorations.name." + medalCode));
  _medalDescriptionText->SetText(GameSaveManager::LoadLocalizedString("status.decorations.description." + medalCode));
  _medalsGainedText->SetText("gained: " + GameManagerScript::NumericFormat(medalValue));
}

}  // namespace brisquel

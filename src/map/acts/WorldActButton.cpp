/*
 * Shows one act of the world as a card that is locked or open, with its stars, medals and
 * elements. WorldActsController fills it in, starting from the locked look. A click plays an
 * animation, and NextScene then stores the act and opens its levels.
 */
#include "map/acts/WorldActButton.h"

#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "engine/assets/Props.h"
#include "engine/base/Strings.h"
#include "engine/render/text/Text.h"
#include "map/MapKeys.h"
#include "map/MapScreen.h"
#include "rules/AdventureMap.h"

namespace brisquel {
namespace {

constexpr Vec2 kOnlyElementPosition{0, -16};
// Added and subtracted around the place of a single element, so a pair sits at x -56 and 56 with
// the same height of -16.
constexpr Vec2 kElementPairOffset{56, 0};

}  // namespace

void WorldActButton::Configure(const Props& props) {
  _worldActNum = props.Int("act");
}

void WorldActButton::Awake() {
  _lockImage = Child("Lock");
  _lightEffect = Child("LightEffect");
  _actPicture = Child<Image>("ActPicture");
  _starTrophyImage = Child("StarTrophy");
  _clearedImage = Child<Animator>("Cleared");
  _starScorePanel = Child("StarScorePanel");
  _advPowersPanel = Child("AdvPowersPanel");
  _medalsPanel = Child("MedalsPanel");
  _actButton = Get<Button>();
  _actButton->OnClick(this, &WorldActButton::ClickAnimation);
}

// Also serves as the reset before a card is filled again: whatever UnlockAct and the setters may
// have shown is hidden here.
void WorldActButton::LockAct(int world) const {
  _actButton->SetInteractable(false);
  Get<Image>()->SetSprite(WorldSprite(world, "BGActs"));
  Child<Text>("ActName")->SetText(ToUpper(GeneralInfo::GetActName(world, _worldActNum)));
  _lockImage->Show();
  for (const auto& part : {_lightEffect, _starScorePanel, _starTrophyImage, _advPowersPanel, _medalsPanel})
    part->Hide();
  // Apart from the loop because it is a handle to an Image, and the list there needs handles of
  // one type.
  _actPicture->Hide();
  SetCleared(false);
}

// Brings back only the lock, light and picture. Stars, medals, the cleared mark and the elements
// need their own setters afterwards.
void WorldActButton::UnlockAct(int world) const {
  _actButton->SetInteractable(true);
  _lockImage->Hide();
  _lightEffect->Show();
  _actPicture->SetSprite(WorldSprite(world, fmt::format("Act{}", _worldActNum)));
  _actPicture->Show();
}

void WorldActButton::SetStars(int stars) const {
  _starScorePanel->Show();
  _starScorePanel->Child<Text>("Label")->SetText(fmt::format("{} / {}", stars, rules::kStarsPerAct));
  // The trophy needs every star of the act.
  _starTrophyImage->SetShown(stars == rules::kStarsPerAct);
}

void WorldActButton::SetMedals(int medals) const {
  _medalsPanel->SetShown(medals > 0);
  ShowFirstChildren(_medalsPanel, medals);
}

void WorldActButton::PlayClearedAnim() const {
  _clearedImage->PlayFromStart("ClearedActAnim");
}

void WorldActButton::SetAdvantagedPower(const Sprite& element1) const {
  ShowElement("Element1", element1, kOnlyElementPosition);
  // A card that showed two elements before would otherwise keep the second.
  Child("Element2")->Hide();
}

void WorldActButton::SetAdvantagedPowers(const Sprite& element1, const Sprite& element2) const {
  ShowElement("Element1", element1, kOnlyElementPosition - kElementPairOffset);
  ShowElement("Element2", element2, kOnlyElementPosition + kElementPairOffset);
}

void WorldActButton::ShowElement(std::string_view slot, const Sprite& element, Vec2 position) const {
  const auto holder = _advPowersPanel->Child(slot);
  holder->Child<Image>("Icon")->SetSprite(element);
  holder->SetPosition(position);
  holder->Show();
  // LockAct hides the whole panel, so showing the holder alone would not be enough.
  _advPowersPanel->Show();
}

void WorldActButton::ClickAnimation() const {
  Get<Animator>()->PlayFromStart("WorldButtonClickAnim");
}

void WorldActButton::NextScene() const {
  GameManagerScript::Instance()._act = _worldActNum;
  // The saved index counts within an act, so one left over from another act would point to the
  // wrong level here.
  GameSaveManager::SaveKeyToFileAndSync(keys::kLastLevelPlayed, keys::kNoLevelPlayed);
  GameManagerScript::LoadScene(kWorldLevelsScene);
}

}  // namespace brisquel

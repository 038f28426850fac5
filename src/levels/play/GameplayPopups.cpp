/*
 * Builds the notices of play from templates in the popups bundle. Show makes one and sets its
 * removal; the other methods, except ShowIncrement, start from it and fill in children of the new
 * node. The templates therefore have to hold the child names used here.
 */
#include "levels/play/GameplayPopups.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/widgets/IncrementImageAnimation.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

namespace {

constexpr float kPopupSeconds = 3;

// Below the pop, on its side towards the middle.
Handle<Node> ShowBeside(std::string_view popupCode, Vec2 position) {
  const Handle<Node> popup = GameplayPopups::Show(popupCode);
  // A pop at (-2, 3) gets its popup at (-1, 2), and one at (2, 3) gets it at (1, 2). An x of 0 is
  // treated like the left side.
  popup->SetPosition(position + Vec2{position.x <= 0 ? 1 : -1, -1});
  return popup;
}

void ShowIcon(const Handle<Node>& icon, AbilityCode ability) {
  icon->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kPopupsBundle, ToString(ability)));
  icon->Show();
}

}  // namespace

Handle<Node> GameplayPopups::Show(std::string_view popupCode) {
  const Handle<Node> popup = AssetBundlesManager::Instantiate(kPopupsBundle, popupCode);
  // The removal is delayed, so callers can still fill in the node they get back.
  popup->Destroy(kPopupSeconds);
  return popup;
}

void GameplayPopups::ShowAbility(std::string_view popupCode, AbilityCode ability, Vec2 position) {
  ShowIcon(ShowBeside(popupCode, position)->Child("Ability"), ability);
}

void GameplayPopups::ShowDamage(int damage, const std::vector<AbilityCode>& abilities, Vec2 position) {
  const Handle<Node> popup = ShowBeside("PowerAbilityPopupDmg", position);
  popup->Child<Text>("Damage")->SetText(std::to_string(damage));
  int place = 0;
  // The place is raised before use, so the first ability takes ChildAt(1) and the third
  // ChildAt(3). The template needs a child for each ability passed.
  for (const AbilityCode ability : abilities) ShowIcon(popup->ChildAt(++place), ability);
}

void GameplayPopups::ShowPowerPopup(const std::string& powerCode, const std::string& powerRarity, int powerClass) {
  const Handle<Node> popup = Show("PowerPopup" + powerRarity);
  popup->Child<Image>("Portrait")
      ->SetSprite(AssetBundlesManager::GetSprite("powers_ui_sprites", fmt::format("{}_C{}", powerCode, powerClass)));
  popup->Child<Text>("Message")->SetText(GeneralInfo::GetPowerGameplayAlert(powerCode));
  popup->Get<Animator>()->Play(fmt::format("PowerPopupAnimC{}", powerClass));
}

void GameplayPopups::ShowIncrement(int multiplier, bool raisedByPowers, Vec2 position) {
  const Sprite sprite =
      AssetBundlesManager::GetSprite(kPopupsBundle, fmt::format("ScoreIncrementSprite{}", multiplier));
  // This popup goes round Show and its timer; the added animation is given the position and the
  // picture instead.
  AssetBundlesManager::Instantiate(kPopupsBundle, raisedByPowers ? "ScoreIncrementPopup1" : "ScoreIncrementPopup0")
      ->Add<IncrementImageAnimation>()
      ->Init(position, sprite);
}

}  // namespace brisquel

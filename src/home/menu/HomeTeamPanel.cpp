/*
 * Draws the saved team onto its stands once, on waking, and fades the panel as pages change. Each
 * filled slot takes its picture and stars from the saved power.
 */
#include "home/menu/HomeTeamPanel.h"

#include "core/powers/PowerArt.h"
#include "data/save/Powers.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace brisquel {

void HomeTeamPanel::Awake() {
  const save::Team team = save::LoadTeam();
  for (int slot = 0; slot < rules::kTeamSize; ++slot) {
    // An empty code means an empty slot, whose stand keeps its vacant look.
    if (!team[slot].empty()) ShowCard(slot, team[slot]);
  }
}

void HomeTeamPanel::FadeTo(bool inView) const {
  Get<Animator>()->Play(inView ? "MainMenuTeamPanelFadeInAnim" : "MainMenuTeamPanelFadeOutAnim");
  // A faded panel is still in the scene, so its buttons are switched off along with it.
  for (const char* button : {"TeamCardsButton", "MyTeamButton"}) Child<Button>(button)->SetInteractable(inView);
}

void HomeTeamPanel::ShowCard(int slot, const std::string& powerCode) const {
  const save::Power power = save::LoadPower(powerCode);
  // Slots count from 0 but the stands from 1: slot 0 is \"TeamSlot1\".
  const auto stand = Child(fmt::format("TeamSlot{}", slot + 1));
  stand->Child("Vacant")->Hide();

  const auto card = stand->Child<Image>("Card");
  card->SetSprite(PowerCardPicture(powerCode, power.powerClass));
  card->Show();
  // Three stars show children 0, 1 and 2.
  for (int star = 0; star < power.stars; ++star) card->Child("Stars")->ChildAt(star)->Show();

  if (power.stars < rules::kMaxPowerStars) return;
  const auto effect = card->Child<Animator>("MaxedEffect");
  effect->Show();
  effect->Play(fmt::format("MaxedCardEffectAnim{}", slot + 1));
}

}  // namespace brisquel

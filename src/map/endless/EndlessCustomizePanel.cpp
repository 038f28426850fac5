/*
 * Lets the player choose which pops an endless run uses, and keeps the choice as two saved flags.
 * Each button writes both flags and then redraws the marks from the save, so the marks show what
 * was stored.
 */
#include "map/endless/EndlessCustomizePanel.h"

#include "core/save/GameSaveManager.h"
#include "engine/ui/Button.h"
#include "playfield/shooters/PopcornShooterEndlessMode.h"

namespace brisquel {
namespace {

struct Choice {
  const char* button;
  bool classicOnly;
  bool showcaseOnly;
};

// Each row has its own pair of flags, and a pair with both false means no restriction. No row has
// both true.
constexpr Choice kChoices[] = {
    {"AllPopsButton", false, false}, {"ShowcasePopsButton", false, true}, {"ClassicPopsButton", true, false}};

}  // namespace

void EndlessCustomizePanel::Awake() {
  _customizePanel = Child("CustomizePanel");
  Child<Button>("CustomizeButton")->OnClick(this, &EndlessCustomizePanel::ShowCustomizePanel);
  Child<Button>("CustomizeBackButton")->OnClick(this, &EndlessCustomizePanel::CloseCustomizePanel);
  for (const Choice& choice : kChoices) {
    Child<Button>(choice.button)->OnClick(this, [this, choice] {
      SetCustomizationChoice(choice.classicOnly, choice.showcaseOnly);
    });
  }
}

void EndlessCustomizePanel::ShowCustomizePanel() const {
  _customizePanel->Show();
  LoadCustomizePanel();
}

void EndlessCustomizePanel::LoadCustomizePanel() const {
  const bool classicOnly = GameSaveManager::LoadFlag(PopcornShooterEndlessMode::kClassicOnlyKey);
  // Classic wins if both flags are saved as true. That pair would otherwise match no row and leave
  // every button unmarked; this way "ClassicPopsButton" gets the mark.
  const bool showcaseOnly = !classicOnly && GameSaveManager::LoadFlag(PopcornShooterEndlessMode::kShowcaseOnlyKey);
  for (const Choice& choice : kChoices) {
    const bool chosen = choice.classicOnly == classicOnly && choice.showcaseOnly == showcaseOnly;
    Child(choice.button)->Child("Mark")->SetShown(chosen);
  }
}

void EndlessCustomizePanel::SetCustomizationChoice(bool classicOnly, bool showcaseOnly) const {
  // Both flags are written on each choice, so the one from an earlier choice cannot linger.
  GameSaveManager::SaveFlag(PopcornShooterEndlessMode::kClassicOnlyKey, classicOnly);
  GameSaveManager::SaveFlag(PopcornShooterEndlessMode::kShowcaseOnlyKey, showcaseOnly);
  GameSaveManager::SyncFile();
  LoadCustomizePanel();
}

}  // namespace brisquel

/*
 * Shows one pop with its rarity, name and count, above a set of lights, one for each pop of the
 * world, where a ring marks the pop in view. The page feeds it in two steps: SetWorldPops gives
 * the world and its counts, then WatchPop the pop itself. The arrows do not change the view
 * directly but go back through the page, which supplies the name and the sprite and clears the
 * badge.
 */
#include "home/showcase/ShowcaseWatchPopController.h"

#include "core/assets/AssetBundlesManager.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/Tints.h"

namespace brisquel {
namespace {

constexpr Color kUnlitTint = Grey(97);

}  // namespace

void ShowcaseWatchPopController::Awake() {
  _popNameText = Child<Text>("PopName/Label");
  _popsJadeImage = Child<Image>("Jade");
  _popImage = Child<Image>("Pop");
  _collectedText = Child<Text>("Collected/Label");
  _previousPopButton = Child<Button>("Previous");
  _nextPopButton = Child<Button>("Next");
  _controller = GetNode()->FindAbove<ShowcasePageController>();
  Child<Button>("Close")->OnClick(this, &ShowcaseWatchPopController::ClosePanel);
}

void ShowcaseWatchPopController::SetWorldPops(const PopCounts& worldPops, int world) {
  _currentWorld = world;
  // A copy: the count and the arrows read it, so new counts show only after another call.
  _worldPops = worldPops;
  // Found here and not in Awake, which may not have run yet. WatchPop relies on it too, so this
  // method must be called first.
  _lightsPanel = Child("Lights");
  for (int index = 0; index < kShowcasePops; ++index) {
    const Color tint = _worldPops[index] > 0 ? kWhite : kUnlitTint;
    const auto light = _lightsPanel->ChildAt(index);
    light->Get<Image>()->SetColor(tint);
    light->Child<Image>("Bulb")->SetColor(tint);
  }
}

void ShowcaseWatchPopController::WatchPop(int popIndex, std::string_view popCode, std::string_view popName,
                                          const Sprite& popSprite) {
  // The ring of the last pop goes before the index moves on, or two lights would be ringed. On the
  // first call this hides the ring of light 0.
  _lightsPanel->ChildAt(_currentPopIndex)->Child("Ring")->Hide();
  _currentPopIndex = popIndex;
  _lightsPanel->ChildAt(_currentPopIndex)->Child("Ring")->Show();

  const int rarity = GeneralInfo::GetShowcasePopRarity(_currentWorld, popCode);
  _popsJadeImage->SetSprite(
      AssetBundlesManager::GetSprite(ShowcasePageController::kBundle, fmt::format("Jade{}", rarity)));
  Child<Text>("Rarity")->SetText(GeneralInfo::GetShowcaseRarityName(rarity));
  _popImage->SetSprite(popSprite);
  _popNameText->SetText(popName);
  _collectedText->SetText(fmt::format("COLLECTED: {}", _worldPops.at(popIndex)));
  // Neighbour searches from _currentPopIndex, so the arrows can be set only after it has moved to
  // the new pop.
  _previousPopButton->SetInteractable(Neighbour(-1).has_value());
  _nextPopButton->SetInteractable(Neighbour(1).has_value());
  _popNameText->Get<Animator>()->Restart();
  _popImage->Get<Animator>()->Play("Enter");
}

std::optional<int> ShowcaseWatchPopController::Neighbour(int direction) const {
  // The direction must be 1 or -1. If only indices 0 and 3 are collected and 3 is in view, -1
  // passes over 2 and 1 and gives 0, while 1 runs out at 9 and gives nothing, which disables the
  // next arrow.
  for (int index = _currentPopIndex + direction; index >= 0 && index < kShowcasePops; index += direction) {
    if (_worldPops[index] > 0) return index;
  }
  return std::nullopt;
}

void ShowcaseWatchPopController::WatchNeighbour(int direction) const {
  // The page counts pops from 1, hence the added one. Without a neighbour the call does nothing.
  if (const auto index = Neighbour(direction)) _controller->WatchPop(*index + 1);
}

}  // namespace brisquel

/*
 * Turns through the owned classic skins, dresses the sample pops in the one in preview, and puts
 * it in use once the server request calls back. Two codes carry the state: _selectedSkinCode is
 * the skin in preview and _activeSkinCode the one in use. Turn moves the first away from the
 * second, and SelectSkinCallback brings them together again. Each change of preview passes through
 * SetSkin, which also takes the skin's badge away.
 */
#include "home/showcase/ShowcaseSkinSelectionController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Collection.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "home/Carousel.h"
#include "home/showcase/SelectButton.h"
#include "home/showcase/ShowcasePageController.h"

namespace brisquel {
namespace {

constexpr char kSelectPath[] = "/api/skins/selectClassicSkins.php?pValue=";
constexpr char kPlaceholderClip[] = "ClassicPopDummyAnim";

}  // namespace

void ShowcaseSkinSelectionController::Awake() {
  _classicPopsPanel = Child("ClassicPops");
  _skinNameText = Child<Text>("SkinName/Label");
  _nextSkinButton = Child<Button>("Next");
  _prevSkinButton = Child<Button>("Previous");
  _selectSkinButton = Child<Button>("Select");
  _showcaseController = GetNode()->FindAbove<ShowcasePageController>();

  // Draws the first skin at once, so the buttons, the panel and the showcase controller must have
  // been found by now.
  LoadActiveSkin();
  _nextSkinButton->OnClick(this, &ShowcaseSkinSelectionController::SetNextSkin);
  _prevSkinButton->OnClick(this, &ShowcaseSkinSelectionController::SetPrevSkin);
  _selectSkinButton->OnClick(this, &ShowcaseSkinSelectionController::SelectClassicSkin);
}

void ShowcaseSkinSelectionController::LoadActiveSkin() {
  _activeSkinCode = _selectedSkinCode = save::kClassicSkins.InUse();
  // Keeps the order of the table and drops what is not owned: with keys A, B and C, of which A and
  // C are owned and C is in use, the list becomes A, C and the index 1.
  for (const std::string& code : GeneralInfo::Table(save::kClassicSkins.table).Keys()) {
    if (!save::kClassicSkins.Owns(code)) continue;
    // The size before push_back is the position that this code is about to take.
    if (code == _activeSkinCode) _selectedSkinIndex = std::ssize(_availableSkins);
    _availableSkins.push_back(code);
  }
  // With a single skin there is nothing to turn to, so both arrows go.
  _nextSkinButton->SetShown(_availableSkins.size() > 1);
  _prevSkinButton->SetShown(_availableSkins.size() > 1);
  SetSkin();
}

void ShowcaseSkinSelectionController::SetSkin() const {
  _skinNameText->SetText(GeneralInfo::GetClassicSkinName(_selectedSkinCode));
  CheckSelectedTick();
  DressPops();
  // A look at the skin is enough to clear its badge; it need not be selected.
  _showcaseController->MarkSeen(badge::kShowcaseSkins, _selectedSkinCode);
}

void ShowcaseSkinSelectionController::DressPops() const {
  const std::string bundle = "pops_classic" + _selectedSkinCode;
  const bool isAnimated = GeneralInfo::GetAnimatedClassicSkinInfo(_selectedSkinCode);
  for (int index = 0; index < _classicPopsPanel->ChildCount(); ++index) {
    // Child 0 wears "C1", child 1 wears "C2" and so on. The name serves for the clip of an
    // animated skin and for the sprite of a still one.
    const std::string face = fmt::format("C{}", index + 1);
    const auto animator = _classicPopsPanel->ChildAt(index)->Child<Animator>("Face");
    animator->SetEnabled(isAnimated);
    if (isAnimated) {
      // The animator keeps one placeholder state for all skins. The face's own clip is put in its
      // place and then played under the placeholder's name.
      animator->OverrideClip(kPlaceholderClip, AssetBundlesManager::GetAsset<AnimationClip>(bundle, face));
      animator->Play(kPlaceholderClip);
    } else {
      // The same nodes are dressed again for every skin, so the animation of the one before is
      // stopped before the still face is set.
      animator->Stop();
      animator->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(bundle, face));
    }
  }
}

void ShowcaseSkinSelectionController::CheckSelectedTick() const {
  ShowAsSelected(*_selectSkinButton, _selectedSkinCode == _activeSkinCode);
}

void ShowcaseSkinSelectionController::Turn(int step) {
  // Stepping past either end is left to WrapAround: with three skins, position 2 plus 1 asks for
  // 3, on which at() would throw.
  _selectedSkinIndex = WrapAround(_selectedSkinIndex + step, std::ssize(_availableSkins));
  _selectedSkinCode = _availableSkins.at(_selectedSkinIndex);
  SetSkin();
}

void ShowcaseSkinSelectionController::SelectClassicSkin() {
  if (_selectedSkinCode == _activeSkinCode) return;
  // Nothing is changed or saved here. The skin in use, the save and the tick wait for the
  // callback.
  NetworkManager::ServerRequest(kSelectPath, {_selectedSkinCode},
                                Bind(this, &ShowcaseSkinSelectionController::SelectSkinCallback));
}

void ShowcaseSkinSelectionController::SelectSkinCallback() {
  _activeSkinCode = _selectedSkinCode;
  save::kClassicSkins.Use(_activeSkinCode);
  GameSaveManager::SyncFile();
  // Compares the two codes, so it has to follow the assignment above to show the tick.
  CheckSelectedTick();
  _showcaseController->ToggleSelectSkinPanel();
}

}  // namespace brisquel

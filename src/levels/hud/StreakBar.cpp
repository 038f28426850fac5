/*
 * Turns a running count of pops into lit steps and a growing multiplier badge. AddPop derives the
 * stage and the step from _popsStreak alone, and a stage's last step calls RaiseMultiplier. Reset
 * clears both the count and the nodes, so the next pop starts again at the first light.
 */
#include "levels/hud/StreakBar.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "levels/hud/GameplayHUDController.h"

namespace brisquel {

namespace {

constexpr int kSteps = 10;
constexpr int kStages = 3;
constexpr float kMultiplierEffectSeconds = 0.77f;

void ShowWithSprite(const Handle<Node>& node, const std::string& sprite) {
  node->Show();
  node->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kHudBundle, sprite));
}

}  // namespace

void StreakBar::Awake() {
  _comboMultiplierEffect = Child("MultiplierEffect");
  _comboMultiplierImage = Child("Multiplier");
  _comboMultiplierArrow = Child("MultiplierArrow");
  _comboStreakPanel = Child("StreakBar");
}

void StreakBar::AddPop() {
  // At 30 pops the bar is full, and further pops change nothing until a Reset.
  if (_popsStreak == kSteps * kStages) return;
  // Both are taken from the count before this pop. The 13th pop finds 12, which gives stage 2 and
  // step 3: the light at index 2 gets ScoreFill_2_3.
  const int stage = _popsStreak / kSteps + 1;
  const int step = _popsStreak % kSteps + 1;
  ++_popsStreak;

  const Handle<Node> light = _comboStreakPanel->ChildAt(step - 1);
  ShowWithSprite(light, fmt::format("ScoreFill_{}_{}", stage, step));
  light->Get<Animator>()->Restart();
  if (step == kSteps) RaiseMultiplier(stage);
}

// The step here is the stage just completed, 1 to 3. The badge and its arrow stay until Reset,
// while the effect behind them goes by itself after 0.77 s.
void StreakBar::RaiseMultiplier(int step) {
  _comboMultiplierImage->Show();
  _comboMultiplierImage->Get<Animator>()->Play(fmt::format("ComboMultiplierAnim{}", step));
  ShowWithSprite(_comboMultiplierArrow, fmt::format("MultiplierArrow{}", step));
  ShowWithSprite(_comboMultiplierEffect, fmt::format("MultiplierUpBG{}", step));
  After(kMultiplierEffectSeconds, [this] { _comboMultiplierEffect->Hide(); });
}

void StreakBar::Reset() {
  _popsStreak = 0;
  for (const auto& part : {_comboMultiplierImage, _comboMultiplierArrow, _comboMultiplierEffect}) part->Hide();
  for (const Handle<Node>& light : _comboStreakPanel->Children()) light->Hide();
}

}  // namespace brisquel

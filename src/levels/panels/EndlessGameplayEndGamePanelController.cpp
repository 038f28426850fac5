/*
 * Shows the results of an endless run and counts its score up over a second. InitPanel finds the
 * nodes, binds the way back and starts SetPanel, which writes the fixed figures at once and
 * animates only the score.
 */
#include "levels/panels/EndlessGameplayEndGamePanelController.h"

#include "core/game/GameManagerScript.h"
#include "engine/base/Time.h"

namespace brisquel {

namespace {

constexpr float kSecondsBeforeCount = 0.5f;
constexpr float kCountSeconds = 1;

}  // namespace

void EndlessGameplayEndGamePanelController::InitPanel(const endless::Stats& run) {
  // The references must come first, since the next line and the routine both use them.
  SetReferences();
  _backButton->OnClick(this, &EndlessGameplayEndGamePanelController::BackToMenu);
  StartRoutine(SetPanel(run));
}

void EndlessGameplayEndGamePanelController::SetReferences() {
  _scoreText = Child<Text>("ScoreText");
  _matchTimeText = Child<Text>("MatchTime/Value");
  _popsCountText = Child<Text>("PopsCount/Value");
  _bestStreakText = Child<Text>("BestStreak/Value");
  _backButton = Child<Button>("BackToMenuButton");
}

// The run is taken by value: the routine outlives InitPanel, whose reference may be gone after the
// first wait.
Routine EndlessGameplayEndGamePanelController::SetPanel(endless::Stats run) {
  _matchTimeText->SetText(endless::FormatTime(run.seconds));
  _popsCountText->SetText(GameManagerScript::NumericFormat(run.popsCount));
  _bestStreakText->SetText(GameManagerScript::NumericFormat(run.streak));
  co_await Seconds(kSecondsBeforeCount);

  for (double elapsed = 0; elapsed < kCountSeconds; elapsed += Time::Delta()) {
    // The score grows with the time elapsed: 0.25 s into the count, 8000 reads 2000.
    _scoreText->SetText(std::to_string(static_cast<int>(elapsed / kCountSeconds * run.score)));
    co_await NextFrame();
  }
  // The last frame of the count falls short of the full score, so the exact figure is set here.
  _scoreText->SetText(GameManagerScript::NumericFormat(run.score));
  _backButton->SetInteractable(true);
}

void EndlessGameplayEndGamePanelController::BackToMenu() const {
  GameManagerScript::LoadScene(endless::kMenuScene);
}

}  // namespace brisquel

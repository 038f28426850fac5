/*
 * Drives the display during play: lives, scores, the clock and the staggered entrance of its
 * parts. Awake looks up the child nodes that the other methods use, so it has to run before them.
 * SetPlayerLives fixes how many life blocks are in use, and SetLives then redraws them after every
 * change.
 */
#include "levels/hud/GameplayHUDController.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"

namespace brisquel {

namespace {

// Seconds to wait after each group of parts appears; the last applies to each boost icon.
constexpr float kBarsEntrance = 1;
constexpr float kTimerEntrance = 0.5f;
constexpr float kScoresEntrance = 0.45f;
constexpr float kBoostEntrance = 0.1f;
constexpr int kSecondsPerMinute = 60;

void SetSprite(const Handle<Node>& node, std::string_view sprite) {
  node->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kHudBundle, sprite));
}

}  // namespace

void GameplayHUDController::Awake() {
  _timerText = Child<Text>("Timer/Label");
  _popsScoreText = Child<Text>("PopsScore/Total");
  _popsScoreIncrementText = Child<Text>("PopsScore/Increment");
  _trophiesScoreText = Child<Text>("TrophiesScore/Total");
  _trophiesScoreIncrementText = Child<Text>("TrophiesScore/Increment");
  _livesPanel = Child("Lives");
  _streakBar = Child("Combo")->Add<StreakBar>();
}

void GameplayHUDController::SetPlayerLives(int maxLives) {
  // The shown lives are set along with the maximum, so the SetLives call below finds no difference
  // and draws the blocks without animating them.
  _playerLives = _shownLives = maxLives;
  SetLives(maxLives);
}

void GameplayHUDController::SetLives(int lives) {
  int index = 0;
  for (const Handle<Node>& block : _livesPanel->Children()) {
    const bool alive = index < lives;
    // Blocks beyond the player's maximum are blocked, whatever the lives. With a maximum of 3,
    // going from 3 lives to 2 makes the third block inactive and leaves the fourth blocked.
    SetSprite(block, index >= _playerLives ? "LifeBlockedBlock" : alive ? "LifeActiveBlock" : "LifeInactiveBlock");
    // Only blocks whose state differs from the last drawing are animated, whether a life was lost
    // or regained. That is why _shownLives is updated after the loop.
    if (alive != (index < _shownLives)) block->Get<Animator>()->Play("Changed");
    ++index;
  }
  _shownLives = lives;
}

void GameplayHUDController::ShowScore(Text& totalText, int total, Text& incrementText, int increment) {
  totalText.SetText(GameManagerScript::NumericFormat(total));
  incrementText.SetText("+" + GameManagerScript::NumericFormat(increment));
  incrementText.Get<Animator>()->Play("PointsBufferAnim");
}

void GameplayHUDController::Update() {
  // A stopped timer keeps its count and goes on from there when it is active again.
  if (!_timerActive) return;
  _timeTimer += Time::Delta();
  if (_timeTimer < 1) return;
  _timeTimer = 0;
  ++_timePlayed;
  // 125 seconds give "02:05". Minutes are not carried into hours, so an hour shows as "60:00".
  _timerText->SetText(fmt::format("{:02}:{:02}", _timePlayed / kSecondsPerMinute, _timePlayed % kSecondsPerMinute));
}

Routine GameplayHUDController::PlayHUDAnim() {
  for (const char* part : {"TopBar", "Combo", "Lives"}) Child(part)->Show();
  co_await Seconds(kBarsEntrance);

  const Handle<Node> boostsBar = Child("BoostsBar");
  Child("Timer")->Show();
  boostsBar->Show();
  co_await Seconds(kTimerEntrance);

  // The bar appears either way, but it changes its sprite only when there are boosts to hold.
  if (!_boosts.empty()) SetSprite(boostsBar, "BoostsBar");
  Child("PopsScore")->Show();
  Child("TrophiesScore")->Show();
  co_await Seconds(kScoresEntrance);

  for (const std::string& code : _boosts) {
    const Handle<Node> icon = AssetBundlesManager::Instantiate(kHudBundle, "BoostIcon", boostsBar);
    icon->SetName(code);
    SetSprite(icon, code + "BoostIcon");
    // Icons are recorded as they appear, so a boost is missing from the map until its turn has
    // come.
    _activeBoosts[code] = icon;
    co_await Seconds(kBoostEntrance);
  }
}

}  // namespace brisquel

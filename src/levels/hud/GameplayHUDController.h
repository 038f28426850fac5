#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/text/Text.h"
#include "levels/hud/StreakBar.h"

namespace brisquel {

inline constexpr char kHudBundle[] = "gameplay_ui_hud";

// Lives, scores, streak, timer and boosts over the playfield. It only shows what it is told.
class GameplayHUDController final : public Component {
 public:
  // The panel has ten blocks; lives beyond them are not shown.
  void SetPlayerLives(int maxLives);
  void SetLives(int lives);

  // Each adds to the total that it shows.
  void SetPopsScore(int value) { ShowScore(*_popsScoreText, _popsScore += value, *_popsScoreIncrementText, value); }
  void SetTrophiesScore(int value) {
    ShowScore(*_trophiesScoreText, _trophiesScore += value, *_trophiesScoreIncrementText, value);
  }

  void AddPopsStreak() { _streakBar->AddPop(); }
  void ResetPopsStreak() { _streakBar->Reset(); }
  void SetTimerActive(bool active) { _timerActive = active; }

  // The codes of the active boosts, whose icons come in with the intro.
  void SetBoosts(std::vector<std::string> boosts) { _boosts = std::move(boosts); }
  void RemoveActiveBoost(const std::string& boostCode) { _activeBoosts.at(boostCode)->Hide(); }

  void StartHUDAnim() { StartRoutine(PlayHUDAnim()); }

 private:
  void Awake() override;
  void Update() override;
  Routine PlayHUDAnim();
  static void ShowScore(Text& totalText, int total, Text& incrementText, int increment);

  Handle<Text> _timerText;
  Handle<Text> _popsScoreText;
  Handle<Text> _popsScoreIncrementText;
  Handle<Text> _trophiesScoreText;
  Handle<Text> _trophiesScoreIncrementText;
  Handle<Node> _livesPanel;
  Handle<StreakBar> _streakBar;
  bool _timerActive = false;
  float _timeTimer = 0;
  int _timePlayed = 0;
  int _playerLives = 0;
  int _shownLives = 0;
  int _popsScore = 0;
  int _trophiesScore = 0;
  std::vector<std::string> _boosts;
  // Their icons, by code.
  std::map<std::string, Handle<Node>> _activeBoosts;
};

}  // namespace brisquel

#pragma once

#include "levels/hud/GameplayHUDController.h"
#include "levels/play/Medals.h"
#include "levels/play/PopMedalPopups.h"

namespace brisquel {

// Points, streaks and medals of one play. The HUD's numbers follow in bursts, not with every pop.
class Scoring {
 public:
  void InitComboStreak(Handle<GameplayHUDController> hud);
  void SetMedalAnimations(PopMedalPopups::Animations animations) { _medalPopups.SetAnimations(std::move(animations)); }

  void AddPopsScore(int value);
  void IncrementComboStreak(Vec2 position);
  void ResetComboStreak();
  void SetPowersIncrement(int value) { _powersScoreIncrement += value; }
  void AddMedal(const std::string& code) { _medalsGained.Add(code); }
  // Each frame: a pause between pops ends their burst.
  void BufferScorePoll();

  // Without the points of burst medals, which only the HUD shows.
  int GetPointsScore() const { return _pointsScore; }
  // The streak that is still running counts.
  int BestStreak() const { return _bestStreak; }
  const Medals& MedalsGained() const { return _medalsGained; }

 private:
  void CheckPopsMedal();
  void FlushBurst();

  Handle<GameplayHUDController> _hud;
  PopMedalPopups _medalPopups;
  Medals _medalsGained;
  int _pointsScore = 0;
  int _comboStreak = 0;
  int _bestStreak = 0;
  int _powersScoreIncrement = 0;
  // The burst so far, and the real seconds since its last pop.
  int _popsScoreBuffer = 0;
  int _trophiesScoreBuffer = 0;
  float _bufferTimer = 0;
};

}  // namespace brisquel

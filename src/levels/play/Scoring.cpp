/*
 * Collects points, streaks and medals, and passes the numbers on to the HUD in bursts.
 * AddPopsScore and IncrementComboStreak fill two buffers and restart the pause timer;
 * BufferScorePoll flushes them after half a second without either. InitComboStreak has to run
 * before pops are reported, since it supplies the HUD and the medal table.
 */
#include "levels/play/Scoring.h"

#include <algorithm>
#include <array>

#include "engine/base/Time.h"
#include "levels/play/GameplayPopups.h"
#include "rules/Scoring.h"

namespace brisquel {

namespace {

struct PopsMedal {
  int pops;
  int points;
};

constexpr std::array kComboStreakGoals{10, 50, 75, 100, 200, 500};
constexpr auto kPopsMedals = std::to_array<PopsMedal>(
    {{3, 10}, {4, 25}, {5, 50}, {6, 65}, {7, 80}, {8, 95}, {9, 150}, {10, 200}, {12, 250}, {15, 500}});
constexpr float kBurstPause = 0.5f;

}  // namespace

void Scoring::InitComboStreak(Handle<GameplayHUDController> hud) {
  _hud = std::move(hud);
  _medalsGained = Medals::FromTable();
  for (const PopsMedal& medal : kPopsMedals) PopMedalPopups::Warm(medal.pops);
}

void Scoring::IncrementComboStreak(Vec2 position) {
  _bestStreak = std::max(_bestStreak, ++_comboStreak);
  // The streak rises by 1 at a time, so it meets a goal at most once before a reset.
  if (std::ranges::count(kComboStreakGoals, _comboStreak) > 0) {
    GameplayPopups::Show(fmt::format("ComboStreakPopup{}", _comboStreak));
    AddMedal(fmt::format("CS{}", _comboStreak));
  }

  const int multiplier = rules::scoring::ScoreMultiplier(_comboStreak);
  const int points = rules::scoring::StreakPopPoints(_comboStreak, _powersScoreIncrement);
  _pointsScore += points;
  _trophiesScoreBuffer += points;
  _bufferTimer = 0;
  GameplayPopups::ShowIncrement(multiplier, _powersScoreIncrement != 0, position);
  _hud->AddPopsStreak();
}

void Scoring::ResetComboStreak() {
  _comboStreak = 0;
  _hud->ResetPopsStreak();
}

void Scoring::AddPopsScore(int value) {
  _bufferTimer = 0;
  _popsScoreBuffer += value;
  CheckPopsMedal();
}

void Scoring::CheckPopsMedal() {
  // Totals are capped at 15, so a jump from 14 to 17 still earns the top medal. A jump from 4 to 7
  // gives the medal for 7 alone, and 11 gives none.
  const int pops = std::min(_popsScoreBuffer, kPopsMedals.back().pops);
  const auto medal = std::ranges::find(kPopsMedals, pops, &PopsMedal::pops);
  if (medal == kPopsMedals.end()) return;
  AddMedal(fmt::format("PM{}", pops));
  _medalPopups.Show(pops, medal->points);
  _trophiesScoreBuffer += medal->points;
  // Emptying the burst here keeps the next pop from earning the top medal again.
  if (pops == kPopsMedals.back().pops) FlushBurst();
}

void Scoring::BufferScorePoll() {
  _bufferTimer += Time::RealDelta();
  if (_bufferTimer >= kBurstPause) FlushBurst();
}

void Scoring::FlushBurst() {
  if (_popsScoreBuffer > 0) _hud->SetPopsScore(std::exchange(_popsScoreBuffer, 0));
  if (_trophiesScoreBuffer > 0) _hud->SetTrophiesScore(std::exchange(_trophiesScoreBuffer, 0));
  _bufferTimer = 0;
}

}  // namespace brisquel

/*
 * Shows the top scores of one level, drawn from the boards kept in the save. LoadLevel puts the
 * request into two fields, then either draws at once or imports fresh boards first; both ways lead
 * to SetLeaderboardsCallback, which shows the panel and fills it from those fields. One import
 * asks for the whole range of worlds, levels and difficulties, so a change of level between
 * refreshes needs no new request.
 */
#include "map/leaderboards/WorldLevelsLeaderboardsController.h"

#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "engine/ui/Button.h"
#include "levels/adventure/AdventureProgress.h"
#include "map/leaderboards/Leaderboard.h"
#include "rules/wire/Wire.h"

namespace brisquel {
namespace {

constexpr Leaderboard kLevelBoards{.path = "/api/importTables/importLeaderboards.php?pValue=",
                                   .table = "player_leaderboards",
                                   .refreshKey = keys::kLevelLeaderboardsRefresh};

// The last world, level and difficulty.
std::string EveryBoard() {
  return rules::JoinFields({std::to_string(rules::kWorlds), std::to_string(rules::kLevelsPerWorld),
                            rules::DifficultyCode(rules::kDifficulties - 1)});
}

}  // namespace

void WorldLevelsLeaderboardsController::Awake() {
  _scoresPanel = Child("ScoresPanel");
  _actLevelText = Child<Text>("ActLevelText");
  _personalScoreText = Child<Text>("PersonalScoreText");
  Child<Button>("CloseLeaderboardButton")->OnClick(this, &WorldLevelsLeaderboardsController::ClosePanel);
}

void WorldLevelsLeaderboardsController::LoadLevel(int level, int playerScore) {
  // Both are set before the check, since the callback takes no arguments and reads them when the
  // import is done.
  _level = level;
  _currentLevelScore = playerScore;
  CheckLeaderboardsRefresh();
}

void WorldLevelsLeaderboardsController::CheckLeaderboardsRefresh() {
  if (!kLevelBoards.IsRefreshDue()) return SetLeaderboardsCallback();
  kLevelBoards.Refresh(EveryBoard(), Bind(this, &WorldLevelsLeaderboardsController::SetLeaderboardsCallback));
}

void WorldLevelsLeaderboardsController::SetLeaderboardsCallback() const {
  // The first showing wakes the panel.
  Show();
  SetLeaderboards();
}

void WorldLevelsLeaderboardsController::SetLeaderboards() const {
  const GameManagerScript& game = GameManagerScript::Instance();
  const Json boards = GameSaveManager::LoadJson(keys::kLevelLeaderboards, Json::Object());
  const bool hasBoards = boards.Size() > 0;
  _actLevelText->SetText(fmt::format("act {} - level {}", game._act, _level));
  // Without stored boards the personal score reads 0, whatever was passed in.
  _personalScoreText->SetText(fmt::format("my score - {}", hasBoards ? _currentLevelScore : 0));
  if (!hasBoards) return;

  const Json board = boards[std::to_string(game._world)][ToString(game._difficulty)][std::to_string(_level)];
  for (int index = 0; index < _scoresPanel->ChildCount(); ++index) {
    // Positions are keyed from 1: row 0 takes entry "1" and row 9 takes entry "10".
    FillLeaderboardRow(_scoresPanel->ChildAt(index), board.Find(std::to_string(index + 1)));
  }
}

}  // namespace brisquel

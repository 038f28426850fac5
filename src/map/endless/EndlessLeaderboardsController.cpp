/*
 * Shows the saved endless leaderboard page by page, fetching it first when the saved copy is due
 * for a refresh. Either way SetLeaderboardsCallback fills the rows and then shows the panel.
 * Turning a page only moves the step and redraws from the save, without asking the server. Closing
 * goes back to the first page, because the same panel is shown again later.
 */
#include "map/endless/EndlessLeaderboardsController.h"

#include <algorithm>

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/render/Image.h"
#include "engine/scene/Bind.h"
#include "engine/ui/ScrollView.h"
#include "levels/endless/EndlessRun.h"
#include "map/leaderboards/Leaderboard.h"

namespace brisquel {
namespace {

constexpr Leaderboard kEndlessBoard{.path = "/api/importTables/importEndlessLeaderboards.php?pValue=",
                                    .table = "player_endlessleaderboards",
                                    .refreshKey = endless::kLeaderboardRefreshKey};
constexpr int kRowsPerPage = 100;
constexpr int kPages = endless::kLeaderboardPositions / kRowsPerPage;
// The last is for every position from there on.
constexpr int kPositionPictures = 3;

// Position 2 gets the picture "Position2", while position 250 gets "Position3" and its own number
// as text.
void DrawPosition(const Handle<Node>& row, int position) {
  const std::string picture = fmt::format("Position{}", std::min(position, kPositionPictures));
  row->Child<Image>("Position")
      ->SetSprite(AssetBundlesManager::GetSprite(EndlessLeaderboardsController::kBundle, picture));
  row->Child<Text>("Number")->SetText(GameManagerScript::NumericFormat(position));
}

}  // namespace

void EndlessLeaderboardsController::SetupLeaderboards() {
  SetReferences();
  ShowLeaderboards();
}

void EndlessLeaderboardsController::SetReferences() {
  _scoresPanel = Child("ScoresPanel");
  _positionsText = Child<Text>("PositionsText");
  _personalScoreText = Child<Text>("PersonalScoreText");
  Child<Button>("PrevPosButton")->OnClick(this, &EndlessLeaderboardsController::PrevStep);
  Child<Button>("NextPosButton")->OnClick(this, &EndlessLeaderboardsController::NextStep);
  Child<Button>("CloseLeaderboardButton")->OnClick(this, &EndlessLeaderboardsController::ClosePanel);
}

void EndlessLeaderboardsController::ShowLeaderboards() {
  // A board that is still fresh is drawn from the save at once, with no request.
  if (!kEndlessBoard.IsRefreshDue()) return SetLeaderboardsCallback();
  kEndlessBoard.Refresh("", Bind(this, &EndlessLeaderboardsController::SetLeaderboardsCallback));
}

void EndlessLeaderboardsController::SetLeaderboardsCallback() {
  SetLeaderboards();
  Show();
}

void EndlessLeaderboardsController::SetLeaderboards() const {
  // The saved board is an object keyed by position, and an empty one stands in when nothing is
  // saved.
  const Json board = GameSaveManager::LoadJson(keys::kEndlessLeaderboard, Json::Object());
  // An arrow with no page to turn to still takes its tap, which keeps the page.
  const bool noScores = board.Size() == 0;
  Child<Button>("PrevPosButton")->SetLooksDisabled(noScores || _positionsStep == 0);
  Child<Button>("NextPosButton")->SetLooksDisabled(noScores || _positionsStep == kPages - 1);
  // Without scores the rows, the "NoScores" notice and the personal position stay as they are.
  if (noScores) return;

  Child("NoScores")->Hide();
  for (int index = 0; index < kRowsPerPage; ++index) {
    // Rows are added only when the panel has too few, so the first page creates them and later
    // pages reuse them.
    if (index == _scoresPanel->ChildCount()) AssetBundlesManager::Instantiate(kBundle, "PositionPanel", _scoresPanel);
    // Steps count from 0 and positions from 1: step 2, index 0 gives 2 * 100 + 0 + 1 = 201, looked
    // up under the key "201".
    const int position = _positionsStep * kRowsPerPage + index + 1;
    // A position missing from the board still gets its row, filled with placeholders.
    FillLeaderboardRow(_scoresPanel->ChildAt(index), board.Find(std::to_string(position)));
    DrawPosition(_scoresPanel->ChildAt(index), position);
  }
  _personalScoreText->SetText("my position - " + GameSaveManager::LoadValueFromFile(keys::kEndlessPosition, "NONE"));
}

void EndlessLeaderboardsController::TurnTo(int step) {
  // The clamp lets PrevStep and NextStep pass a step beyond either end; from step 0, -1 becomes 0
  // and the same page is redrawn.
  _positionsStep = std::clamp(step, 0, kPages - 1);
  const int before = _positionsStep * kRowsPerPage;
  _positionsText->SetText(fmt::format("leaderboard: {}-{}", before + 1, before + kRowsPerPage));
  SetLeaderboards();
}

void EndlessLeaderboardsController::ClosePanel() {
  _scoresPanel->FindAbove<ScrollView>()->SetNormalisedPosition(1);
  TurnTo(0);
  Hide();
}

}  // namespace brisquel

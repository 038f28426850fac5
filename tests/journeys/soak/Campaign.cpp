/*
 * Plays whole stretches of the campaign through the menus, at a person's pace. Clear takes the
 * levels in order, and ClearLevel walks to each, attempts it until it is won and checks the saved
 * score, sleeping a day whenever the energy is gone. The walk reads the current scene to decide
 * which menus are still to be passed, and the counts of wins, attempts and days gather until
 * Finish prints them.
 */
#include "Campaign.h"

#include "core/game/GameManagerScript.h"
#include "data/save/Adventure.h"
#include "data/save/Energy.h"
#include "driver/Autoplay.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "map/Progress.h"
#include "rules/Worlds.h"

namespace brisquel {
namespace {

constexpr float kHumanReactionSeconds = 0.25f;
constexpr float kHumanTapsPerSecond = 6;
constexpr float kPowerChance = 0.3f;
constexpr int kMostAttempts = 12;
// Stamps land, and the view rolls on or a popup opens, before a person chooses.
constexpr float kLookSeconds = 2;

std::string NameOf(rules::LevelId level) {
  return fmt::format("world {} level {} on D{}", level.world, level.level, level.difficulty);
}

}  // namespace

void Campaign::Clear(int world, int difficulty, int levels) {
  // The fields of a LevelId go world, difficulty, level.
  for (int level = 1; level <= levels; ++level) ClearLevel({world, difficulty, level});
}

void Campaign::Finish() {
  _game.RestartAndCompare();
  fmt::print("Cleared {} levels in {} attempts over {} days, with {} stars in all\n", _wins, _attempts, _days,
             save::TotalStars());
}

void Campaign::ClearLevel(rules::LevelId level) {
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    // Asked before each attempt, as a loss may have used up the last energy.
    if (save::LoadEnergy().value == 0) Sleep();
    WalkTo(level);
    if (!Attempt()) continue;

    const auto score = save::FindScore(level.world, level.difficulty, level.level);
    if (!score || !score->IsCleared()) _game.Fail("the win was not saved for " + NameOf(level));
    if (attempt > 1) fmt::print("{} attempts for {}\n", attempt, NameOf(level));
    ++_wins;
    return;
  }
  _game.Fail("progress stalls at " + NameOf(level));
}

void Campaign::Sleep() {
  // Compared before the clock moves, so that nothing a new day changes can enter the comparison.
  _game.RestartAndCompare();
  _game.AdvanceClock(std::chrono::days(1));
  _game.Restart();
  ++_days;
}

void Campaign::WalkTo(rules::LevelId level) {
  if (Scenes::Current() == "MainMenu") {
    Tap("AdventureButton");
    _game.WaitFor("WorldsMenu");
  }
  // A win or a loss leads back to the act's levels, unless it was the act's last.
  if (Scenes::Current() != "WorldLevelsMenu") {
    OpenWorld(level.world);
    // Levels count from 1, hence the step down before dividing and up again after: level
    // kLevelsPerAct is the last of act 1, and the one after it is number 1 of act 2.
    OpenAct(level.difficulty, (level.level - 1) / rules::kLevelsPerAct + 1);
  }
  RollTo((level.level - 1) % rules::kLevelsPerAct + 1);
}

void Campaign::OpenWorld(int world) {
  if (Scenes::Current() == "WorldActsMenu") {
    if (GameManagerScript::Instance()._world == world) return;
    Tap("BackButton");
  }
  Tap(fmt::format("World{}/WorldButton", world));
  _game.WaitFor("WorldActsMenu");
}

void Campaign::OpenAct(int difficulty, int act) {
  // Asks about the world that was opened last, so OpenWorld has to come first.
  if (ChosenDifficulty(GameManagerScript::Instance()._world) != difficulty) {
    Tap("CurrentDifficultyButton");
    Tap(fmt::format("Difficulty{}/Choice", difficulty));
  }
  Tap(fmt::format("Act{}", act));
  _game.WaitFor("WorldLevelsMenu");
}

void Campaign::RollTo(int numberInAct) {
  const std::string rosette = fmt::format("Level{}", numberInAct);
  // The roll goes forward only, and one look per level of the act is enough to meet them all. The
  // number is read once the roll can be tapped again, since it may still be changing before that.
  for (int rolls = 0; rolls < rules::kLevelsPerAct; ++rolls) {
    _game.WaitUntil([this] { return _game.CanTap("NextLevelButton"); }, "the roll to rest");
    if (_game.Find("LevelNumber")->Get<Image>()->GetSprite().Name() == rosette) return;
    Tap("NextLevelButton");
  }
  _game.Fail("the roll never shows " + rosette);
}

bool Campaign::Attempt() {
  Tap("PlayButton");
  _game.WaitFor("Gameplay");
  Autoplay(_game, {.reactionTime = kHumanReactionSeconds,
                   .tapsPerSecond = kHumanTapsPerSecond,
                   .powerChance = kPowerChance,
                   .seed = static_cast<unsigned>(++_attempts)});
  const bool won = _game.IsShown("WinGamePanel");
  if (won) {
    LeaveWinPanel();
  } else {
    Tap("LoseGamePanel/Back");
  }
  _game.WaitFor("QuickMenu");
  _game.Run(kLookSeconds);
  // A popup left open would cover the buttons of the next walk.
  if (_game.IsShown("CloseUnlockButton")) Tap("CloseUnlockButton");
  return won;
}

void Campaign::LeaveWinPanel() {
  while (true) {
    _game.WaitUntil([this] { return _game.CanTap("LevelUpPanel") || _game.CanTap("WinGamePanel/Back"); },
                    "the end of the win panel");
    // Level-up panels come over the win panel, possibly several in turn, so the way back is taken
    // once none is shown.
    if (!_game.IsShown("LevelUpPanel")) return Tap("WinGamePanel/Back");
    Tap("LevelUpPanel");
  }
}

void Campaign::Tap(std::string_view button) {
  // Waiting here lets the callers tap straight after a change of scene.
  _game.WaitUntil([&] { return _game.CanTap(button); }, button);
  _game.Run(kHumanReactionSeconds);
  _game.Tap(button);
}

}  // namespace brisquel

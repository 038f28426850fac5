/*
 * Takes map tests to the worlds screen and gives them the steps down from there: world, act,
 * levels, play and back after a win. Each step waits for the screen it leads to and relies on the
 * one before, so OpenAct needs the acts screen and WinAndReturn a running level. WithCleared
 * prepares the progress that such a journey starts from.
 */
#pragma once

#include <gmock/gmock.h>

#include "driver/Autoplay.h"
#include "driver/Journey.h"
#include "engine/render/Image.h"
#include "server/player/Player.h"

namespace brisquel {

// A journey that begins on the worlds screen.
class MapJourney : public Journey {
 public:
  explicit MapJourney(PlayerKind player = PlayerKind::Ready, std::function<void(server::Player&)> prepare = {})
      : MapJourney(DriverOptions{.player = player, .preparePlayer = std::move(prepare)}) {}
  explicit MapJourney(DriverOptions options) : Journey(std::move(options)) { EnterMap(); }

  void EnterMap() {
    Tap("AdventureButton");
    WaitFor("WorldsMenu");
  }

  void OpenWorld(int world = 1) {
    Tap(fmt::format("World{}/WorldButton", world));
    WaitFor("WorldActsMenu");
  }

  void OpenAct(int act = 1) {
    Tap(fmt::format("Act{}", act));
    WaitFor("WorldLevelsMenu");
    // The screen is up before its buttons take taps, so its name alone is not enough to go on.
    WaitUntil([this] { return CanTap("NextLevelButton"); }, "the energy");
  }

  void OpenLevels(int act = 1) {
    OpenWorld();
    OpenAct(act);
  }

  void Play() {
    Tap("PlayButton");
    WaitFor("Gameplay");
  }

  void WinAndReturn() {
    Autoplay(*this);
    // A level-up covers the win panel and has to be tapped away before Back can be reached.
    WaitUntil([this] { return CanTap("LevelUpPanel") || CanTap("PlayAgain"); }, "the end of the win panel");
    if (IsShown("LevelUpPanel")) Tap("LevelUpPanel");
    Tap("WinGamePanel/Back");
    // The win of an act's last level leads to the acts and not to the levels, so this waits for
    // what both screens have.
    WaitFor("QuickMenu");
  }

  std::string PictureOf(std::string_view name) { return Find(name)->Get<Image>()->GetSprite().Name(); }

  // Counts within the act, from 1 to 8: level 13 of a world is number 5 of act 2.
  void WaitForLevel(int numberInAct) {
    const std::string rosette = fmt::format("Level{}", numberInAct);
    WaitUntil([&] { return PictureOf("LevelNumber") == rosette; }, rosette);
  }
};

// Clears the first levels of world 1, and opens the next.
inline auto WithCleared(int levels, int stars = 3) {
  return [=](server::Player& player) {
    auto& scores = player.adventure.Scores(1, 0);
    scores.assign(levels, {.stars = stars, .points = 100, .medals = 2});
    scores.emplace_back();
  };
}

}  // namespace brisquel

/*
 * Adds to a journey what the level tests share: the constructor starts a level, and Lose, Continue
 * and Win carry it to its end through the same panels a player sees. Each of them waits for the
 * panel that the next call needs, so they can be chained.
 */
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "driver/Autoplay.h"
#include "driver/Journey.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "levels/adventure/GameplayManager.h"
#include "server/player/Player.h"

namespace brisquel {

constexpr rules::LevelId kFirstLevel{1, 0, 1};

// A journey that begins in a level.
class LevelJourney : public Journey {
 public:
  explicit LevelJourney(PlayerKind player, rules::LevelId level = kFirstLevel,
                        std::function<void(server::Player&)> prepare = {})
      : Journey(player, std::move(prepare)) {
    StartLevel(*this, level);
  }

  // Looked up at each call, since a test may start another level. It is dereferenced unchecked, so
  // the manager's scene must be loaded.
  GameplayManager& Level() const { return *Scenes::Child<GameplayManager>("GameplayManager"); }

  // Replaces the level's list, before it has loaded.
  void UsePlainPops(int count) {
    // The saved list and the server's count are changed together, so that both speak of the same
    // number of pops.
    Set("adventure.gameData.pops", fmt::format(R"([{{"PopCode":"CLASSIC","PopRarity":0,"PopValue":{}}}])", count));
    EditPlayer([count](server::Player& player) { player.adventure.play->popsCount = count; });
  }

  // Lets every pop fall.
  void Lose() {
    Autoplay(*this, {.missChance = 1});
    WaitFor("LoseGamePanel");
  }

  // Plays well, and sits through the win panel.
  void Win() {
    Autoplay(*this);
    // A level-up panel may come before the buttons, so either one ends the wait.
    WaitUntil([this] { return CanTap("LevelUpPanel") || CanTap("PlayAgain"); }, "the end of the win panel");
    if (IsShown("LevelUpPanel")) Tap("LevelUpPanel");
    WaitFor("PlayAgain");
  }

  void Continue(std::string_view offer) {
    Tap(offer);
    Tap("InfoAlert/Confirm");
    if (offer == "ContinueAd") Tap("CollectAdReward");
    WaitUntilGone("LoseGamePanel");
  }

  static bool Heard(std::string_view sound) {
    return std::ranges::count(Audio::History(), sound, &PlayedSound::name) > 0;
  }
};

}  // namespace brisquel

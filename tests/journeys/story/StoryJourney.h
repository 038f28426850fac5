#pragma once

#include <gtest/gtest.h>

#include "data/save/Powers.h"
#include "driver/Journey.h"
#include "driver/Newcomer.h"
#include "engine/base/Json.h"
#include "engine/scene/Scenes.h"
#include "server/player/Player.h"

namespace brisquel {

// A journey that begins with an empty data folder, and is left at the prologue's title.
class StoryJourney : public Journey {
 public:
  StoryJourney() : Journey(PlayerKind::New) { ArriveAtFirstScreen(); }

  void PlayUntil(std::string_view node) {
    PlayTutorial(*this, {.until = [&] { return IsShown(node); }});
    ASSERT_TRUE(IsShown(node)) << node;
  }

  void Resume() {
    Relaunch();
    ArriveAtFirstScreen();
  }

  server::PlayerState OnServer() {
    server::PlayerState state;
    EditPlayer([&state](server::Player& player) { state = player; });
    return state;
  }

  // The tour is over, and the save holds exactly what the server has granted.
  void ExpectFinished() {
    EXPECT_EQ(Scenes::Current(), "MainMenu");
    EXPECT_TRUE(CanTap("AdventureButton"));
    EXPECT_EQ(Get("tutorial.step"), "3");
    EXPECT_EQ(Get("status.name"), "Tester");

    const server::PlayerState state = OnServer();
    EXPECT_EQ(state.tutorialStep, server::kTutorialFinished);
    EXPECT_EQ(state.status.name, "Tester");
    for (const auto& [code, amount] : state.wallet) EXPECT_EQ(GetInt("currency." + code), amount) << code;
    EXPECT_EQ(save::LoadTeam(), state.team);
    const save::Power power = save::LoadPower(state.team[0]);
    EXPECT_EQ(power.stars, 1);
    EXPECT_EQ(power.pp, 0);
    EXPECT_EQ(state.powers.at(state.team[0]).stars, 1);
  }
};

}  // namespace brisquel

/*
 * Checks which pops the endless shooter launches and how their number grows with the waves. The
 * fixture saves the player's pops, Start saves the choices and makes a shooter some waves in, and
 * Launches drives it frame by frame and counts by template. Most launches are random, so their
 * counts are compared with a tolerance over a long run.
 */
#include "core/save/GameSaveManager.h"
#include "playfield/PlayfieldTest.h"
#include "playfield/shooters/PopcornShooterEndlessMode.h"

namespace brisquel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;

class EndlessShooter : public PlayfieldTest {
 protected:
  // Of three common pops two have been found, and so has the one secret pop.
  EndlessShooter() {
    // The base class has started the engine by now, so the save can be written. The counts come as
    // a number, as text, as zero and not at all, to cover the forms a save can hold.
    GameSaveManager::SaveKeyToFile("info.pops", R"({"1": {"P1W1": {"rarity": 1}, "P2W1": {"rarity": 1},
        "P4W1": {"rarity": 2}, "P9W1": {"rarity": 4}}})");
    GameSaveManager::SaveKeyToFile("showcase.pops.w1", R"({"P1W1": {"popValue": 1}, "P2W1": {"popValue": "7"},
        "P4W1": {"popValue": 0}, "P5W1": {}, "P9W1": {"popValue": 1}})");
  }

  // The choices are saved before the shooter is made, so they are in place whichever of its steps
  // reads them.
  void Start(const std::vector<int>& worlds, bool classicOnly, bool showcaseOnly, int wavesDone) {
    GameSaveManager::SaveFlag(PopcornShooterEndlessMode::kClassicOnlyKey, classicOnly);
    GameSaveManager::SaveFlag(PopcornShooterEndlessMode::kShowcaseOnlyKey, showcaseOnly);
    _endless = Node::Create("Shooter")->Add<PopcornShooterEndlessMode>();
    _endless->InitEndlessShooter(worlds);
    for (int wave = 0; wave < wavesDone; ++wave) _endless->IncrementWave();
  }

  // How many of each template are launched in that time.
  std::map<std::string, int> Launches(int seconds, bool withThorns = false) {
    std::map<std::string, int> counts;
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      _endless->ShootPop();
      if (withThorns) _endless->ShootMalus();
      for (const auto& pop : PopcornBase::Launched()) {
        const std::string& name = pop->GetNode()->Name();
        // Cuts the name at its first bracket, so that copies of one template share a count; a name
        // without one is kept whole.
        ++counts[name.substr(0, name.find('('))];
        // Destroyed once counted, so that a later frame does not count it again.
        pop->GetNode()->Destroy();
      }
      Step();
    }
    return counts;
  }

  Handle<PopcornShooterEndlessMode> _endless;
};

TEST_F(EndlessShooter, LaunchesTheChosenKindsOfTheFoundPops) {
  Start({1, 2, 3}, false, false, 0);
  auto mixed = Launches(400);
  // The map is sorted by name and the match is exact, so a template of another kind would fail
  // here.
  EXPECT_THAT(mixed, ElementsAre(Key("ClassicPop"), Key("CommonPop"), Key("SecretPop")));
  EXPECT_NEAR(mixed["ClassicPop"], 141, 35);
  EXPECT_NEAR(mixed["SecretPop"], 131, 35);

  Start({1}, false, true, 0);
  EXPECT_THAT(Launches(30), ElementsAre(Key("CommonPop"), Key("SecretPop")));
  // With both choices set, classic pops win over showcase ones.
  Start({1}, true, true, 0);
  EXPECT_THAT(Launches(30), ElementsAre(Key("ClassicPop")));
  // With nothing found there, even a choice of showcase pops gets classic ones.
  Start({2}, false, true, 0);
  EXPECT_THAT(Launches(30), ElementsAre(Key("ClassicPop")));
}

TEST_F(EndlessShooter, GrowsHarderWithTheWaves) {
  struct Stage {
    int wavesDone, pops, traps, intimidation;
    bool balloons;
  };
  // The pops have reached their ceiling of about 404 by wave 29 and stay there at 200, while the
  // thorns begin between 29 and 30 waves and go on growing.
  for (const Stage stage : {Stage{2, 220, 0, 7, false}, Stage{29, 404, 0, 15, true}, Stage{30, 404, 6, 15, true},
                            Stage{200, 404, 19, 15, true}}) {
    SCOPED_TRACE(stage.wavesDone);
    Start({}, false, false, stage.wavesDone);
    auto launches = Launches(195, true);
    EXPECT_NEAR(launches["ClassicPop"], stage.pops, 12);
    // Looking up a template that was not launched adds it with a count of 0, which suits the
    // stages without thorns.
    EXPECT_EQ(launches["MalusTrapThorn"], stage.traps);
    EXPECT_EQ(launches["BalloonPop"] > 0, stage.balloons);
    _endless->StartEndlessIntimidation();
    EXPECT_THAT(_controller->TakeReports(), Contains(fmt::format("trigger pops {}", stage.intimidation)));
  }
}

}  // namespace
}  // namespace brisquel

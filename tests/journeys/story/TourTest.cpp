/*
 * Plays the guided tour of a new player and disturbs it on the way: by quitting, losing requests
 * or replies, refusing a summon, or tapping at random. A test builds a StoryJourney, drives it to
 * a named node with PlayTutorial or PlayUntil, makes its disturbance there and plays on from that
 * point. Most tests end in ExpectFinished, which holds the save against the server's own state.
 * The tour runs forward, so nodes and requests have to be listed in the order in which it meets
 * them.
 */
#include <random>
#include <set>

#include "core/save/GameSaveManager.h"
#include "engine/base/Time.h"
#include "engine/net/Http.h"
#include "engine/ui/TextField.h"
#include "journeys/CannotActCheck.h"
#include "journeys/ToastCheck.h"
#include "journeys/story/FirstLevel.h"
#include "journeys/story/StoryJourney.h"
#include "server/Refusal.h"

namespace brisquel {
namespace {

// Parts of request URLs, in the order in which the tour sends them. The loops below depend on that
// order: a request that the tour has already passed would not fail again, and the wait for
// "Confirm" would find nothing.
constexpr const char* kRequests[] = {"multiCrackle", "setPlayerName", "tutorial/evolvePower"};

// Until it is called again, or the game is relaunched.
void Lose(std::string_view request, Http::Fault fault) {
  // The closure copies the view and not its characters, so the text behind `request` must outlive
  // the fault. The callers pass string literals, which do.
  Http::SetFaults([=](const std::string& url) { return url.find(request) == url.npos ? Http::Fault::None : fault; });
}

TEST(Tour, AReaderHearsEveryLineInOrderAndEndsAsOneWhoSkips) {
  // What was shown on screen, and what the stored dialogues contain. Both live outside the block,
  // as does `reader`, because the first journey is destroyed before the second begins.
  std::vector<std::string> heard, written;
  server::PlayerState reader;
  {
    StoryJourney game;
    // Runs as the `until` condition but answers false each time, so it watches the tour without
    // stopping it.
    const auto listen = [&] {
      if (!game.IsShown("DialogueBox")) return false;
      const std::string line = game.TextOf("DialogueBox/Line");
      // A line stays on screen over many polls, so it is noted when it differs from the last one
      // heard. Two equal lines in a row would be heard as one, and the comparison below would then
      // fail.
      if (heard.empty() || heard.back() != line) heard.push_back(line);
      return false;
    };
    PlayTutorial(game, {.reads = true, .until = listen});
    game.ExpectFinished();
    reader = game.OnServer();
    // The dialogues are joined by number, from "tutDial.1" to "tutDial.18", so the tour must also
    // play them in that order to match.
    for (int number = 1; number <= 18; ++number) {
      const Json dialogue = Json::Parse(GameSaveManager::LoadDialogue(fmt::format("tutDial.{}", number)));
      for (const Json& line : dialogue.Items()) written.push_back(line["dialogue"].Text());
    }
  }
  EXPECT_EQ(heard, written);

  StoryJourney game;
  PlayTutorial(game);
  game.ExpectFinished();
  EXPECT_EQ(game.OnServer().wallet, reader.wallet);
  EXPECT_EQ(game.OnServer().team, reader.team);
  WinTheFirstLevel(game);
  // The first restart brings the login bonuses.
  game.Restart();
  game.RestartAndCompare();
}

TEST(Tour, GoesOnAfterQuittingAtEveryStage) {
  StoryJourney game;
  // The node at which the game is quit, and the node that has to appear after the relaunch.
  const std::pair<const char*, const char*> stages[] = {
      {"TutTapTapPanel", "Intro"},        {"NextPrompt", "CrackleMomentMenu"}, {"TutSetNamePanel", "CrackleMomentMenu"},
      {"TutPMUnlockedPanel", "MainMenu"}, {"TutPowerFoundCard", "MainMenu"},   {"EvolutionPanel", "MainMenu"},
  };
  for (const auto& [stage, resumesIn] : stages) {
    // The string_view makes this a comparison of characters; two plain `const char*` would be
    // compared by address.
    PlayTutorial(game,
                 {.reads = stage == std::string_view("NextPrompt"), .until = [&] { return game.IsShown(stage); }});
    game.Resume();
    game.WaitFor(resumesIn);
    EXPECT_TRUE(IsInTutorial(game)) << stage;
  }
  // From this node on the tour counts as done: a restart alone must lead to the finished state,
  // with no further playing.
  game.PlayUntil("TutEvoAnim");
  game.Restart();
  game.ExpectFinished();
}

// Each request goes out three times: the first is lost on its way, the second loses its reply, and
// the third gets through. The third may therefore repeat something that the server has already
// done, and ExpectFinished would show a grant that was counted twice on one side.
TEST(Tour, ResendsEachRequestThatWasLostEitherWay) {
  StoryJourney game;
  for (const char* request : kRequests) {
    Lose(request, Http::Fault::RequestLost);
    game.PlayUntil("Confirm");
    // The new fault must be in place before the tap, since the tap is what sends the request
    // again.
    Lose(request, Http::Fault::ReplyLost);
    game.Tap("Confirm");
    game.Run(1);
    // The name that was sent is the one that is saved.
    if (game.IsShown("NameField")) game.Find("NameField")->Get<TextField>()->SetText("Changed");
    // "Changed" must have no effect, as ExpectFinished looks for "Tester" in both the save and the
    // server's state.
    Lose(request, Http::Fault::None);
    game.Tap("Confirm");
    game.WaitUntilGone("Confirm");
  }
  PlayTutorial(game);
  game.ExpectFinished();
}

// The title show has nothing left to tap when its summon fails, so the alert's button tries again.
TEST(Tour, TriesTheFirstSummonAgainAfterARefusal) {
  StoryJourney game;
  std::atomic<bool> refused = false;
  game.ReplaceServer([&refused](server::ServerOptions& options) {
    options.intercept = [&refused](std::string_view path, const std::function<std::string()>& serve) {
      // `exchange` returns the old value, so one summon finds false and is refused, and later ones
      // are served, even if two should arrive together.
      if (path.find("multiCrackle") != path.npos && !refused.exchange(true)) {
        throw server::Refusal(rules::error_code::kRefused, "by the test");
      }
      return serve();
    };
  });
  // The constructor has already arrived here once, with the server that was just replaced.
  game.ArriveAtFirstScreen();
  game.PlayUntil("AlertPopupEX1/Confirm");
  game.Tap("AlertPopupEX1/Confirm");
  PlayTutorial(game);
  game.ExpectFinished();
}

// Here the player quits at the alert instead of tapping "Confirm", so nothing is sent again by
// hand. The relaunch ends the fault, and the next round finds the tour past the request. After the
// last round the tour is over without another call to PlayTutorial.
TEST(Tour, CatchesUpWithTheServerAfterQuittingOverALostReply) {
  StoryJourney game;
  for (const char* request : kRequests) {
    Lose(request, Http::Fault::ReplyLost);
    game.PlayUntil("Confirm");
    game.Resume();
  }
  game.GoHome();
  game.ExpectFinished();
}

TEST(Tour, RefusesAShortNameAndStartsTheDialogueAfterTheEvolutionOnce) {
  StoryJourney game;
  game.PlayUntil("TutSetNamePanel");
  ExpectLooksDisabled(game, "SetNameButton", true);
  // One letter is below the minimum of two. The button looks disabled but still takes the tap,
  // which is what brings up the message.
  game.Type("A");
  game.Tap("SetNameButton");
  game.WaitForText("Name must have 2-15 alphanumeric characters");
  ExpectToastHidesNothing(game);
  ExpectLooksDisabled(game, "SetNameButton", true);
  game.Tap("NameField");
  // Typing adds to the "A" that is already there, which gives "AA", the shortest name that passes.
  game.Type("A");
  ExpectLooksDisabled(game, "SetNameButton", false);
  game.PlayUntil("TutEvoAnim/Result");
  EXPECT_EQ(game.Get("status.name"), "AA");

  // A second start would come 0.42 s after a later tap, and go back to the first line.
  while (!game.IsShown("DialogueBox")) game.TapAt({0, 0});
  game.TapAt({0, 0});
  game.TapAt({0, 0});
  // One second outlasts the 0.42 s, so a second start would by now have put the first line back in
  // place of this one.
  game.Run(1);
  EXPECT_TRUE(game.ShowsText("one more room"));
}

TEST(Tour, EachUnlockNamesWhatItUnlocks) {
  StoryJourney game;
  const std::pair<const char*, const char*> unlocks[] = {{"TutPMUnlockedPanel", "POWERS MACHINE"},
                                                         {"TutWAEXUnlockedPanel", "W.A.E.X."},
                                                         {"TutHUDUnlockedPanel", "HEADS-UP DISPLAY"}};
  for (const auto& [panel, name] : unlocks) {
    game.PlayUntil(panel);
    EXPECT_TRUE(game.ShowsText(name)) << panel;
  }
}

TEST(Tour, LeavesOnlyTheControlThatItPointsAtWithinReach) {
  StoryJourney game;
  game.PlayUntil("TutPMUnlockedPanel");
  // Controls that belong to the tour itself; they are left out of what it lets the player reach.
  const std::set<std::string> ownControls = {"DialogueBox", "SkipDialogueButton",   "TutPMUnlockedPanel",
                                             "Result",      "TutWAEXUnlockedPanel", "TutHUDUnlockedPanel"};
  std::set<std::string> reached;
  const auto look = [&] {
    // Looks at every fourth frame, and stops looking once the tutorial is over, when the whole
    // home screen comes within reach.
    if (!IsInTutorial(game) || Time::Frame() % 4 != 0) return false;
    for (const Target& target : game.Targets()) {
      if (!ownControls.contains(target.node->Name())) reached.insert(target.node->Name());
    }
    if (game.IsShown("TutTapTapPanel")) {
      EXPECT_LE(game.Targets().size(), 1) << game.Tree();
    }
    return false;
  };
  PlayTutorial(game, {.until = look});
  // The sets must be equal, so a control that was never offered fails the test just as a surplus
  // one does.
  EXPECT_EQ(reached,
            (std::set<std::string>{"MyTeamButton", "TutPowerFoundCard", "TeamPower1", "SaveTeamButton", "InfoButton",
                                   "EvolutionStarsPanel", "EvolveButton", "ShowcaseNavigationButton",
                                   "HomeNavigationButton", "InventoryButton", "CloseInventoryButton"}));
}

TEST(Tour, SurvivesStrayTaps) {
  StoryJourney game;
  // A fixed seed, so that a failure can be repeated.
  std::mt19937 dice(1);
  const auto within = [&dice](float side) { return std::uniform_real_distribution(-side / 2, side / 2)(dice); };
  const auto fidget = [&] {
    // The last dialogue is spared, since the screen is the player's as soon as it ends.
    if (game.ShowsText("That is all my gadgets")) return true;
    // About one poll in four taps somewhere on the canvas, whose origin is its centre.
    if (dice() % 4 == 0) game.TapAt({within(kCanvasSize.x), within(kCanvasSize.y)});
    return false;
  };
  PlayTutorial(game, {.until = fidget});
  PlayTutorial(game);
  game.ExpectFinished();
}

}  // namespace
}  // namespace brisquel

/*
 * Turns recipe strings into trigger events and draws them at random. The class tables keep their
 * recipes as text, grouped by difficulty. RollTriggerEvent first picks a class by the rates and
 * then one of its recipes, and only that recipe is parsed. The event is returned by value, so
 * using up its launches leaves the tables as they were.
 */
#include "levels/triggers/TriggerEvents.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace brisquel {

// The first row gives the count, and each later row one launch, in order.
// "1,0;ArmoredPopHeavy,0.3;MalusPopThorn,0;MalusPopThorn,0" becomes a count of 1 and three
// launches, with 0.3 seconds between the first two. The second field of the first row is not read.
// The difficulty stays 0 until the caller sets it.
TriggerEvent TriggerEvent::Parse(std::string_view recipe) {
  const std::vector<std::string> rows = Split(recipe, ";");
  TriggerEvent event{.countedPops = ParseInt(Split(rows.front(), ",").front())};
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    const std::vector<std::string> fields = Split(*row, ",");
    event.launches.push_back({fields.at(0), ParseFloat(fields.at(1))});
  }
  return event;
}

std::optional<TriggerEvent> RollTriggerEvent(const TriggerClasses& classes, const std::vector<int>& rates) {
  int draw = Random::Int(1, 100);
  for (size_t index = 0; index < rates.size(); ++index) {
    // Each rate takes its share off the draw, and the class that brings it to 0 or below wins.
    // With rates 50, 45, 5 a draw of 60 leaves 10, then -35, which is the second class. A rate of
    // 0 can't win, as the draw is still above 0 when its turn comes.
    draw -= rates[index];
    if (draw > 0) continue;
    TriggerEvent event = TriggerEvent::Parse(Random::Pick(classes.at(index).recipes));
    event.eventDifficulty = classes[index].eventDifficulty;
    return event;
  }
  return std::nullopt;
}

// clang-format off
TriggerClasses ArmoredTriggerClasses() {
  // The leading number of each recipe has to match its launches other than thorns, because trigger
  // mode ends by counting those pops down.
  return {
    {0, {"1,0;ArmoredPopLight,0;MalusPopThorn,0",
         "2,0;ArmoredPopLight,0;ArmoredPopLight,0"}},
    {1, {"1,0;ArmoredPopHeavy,0",
         "3,0;ArmoredPopLight,0;ArmoredPopLight,0;ArmoredPopLight,0",
         "1,0;ArmoredPopHeavy,0;MalusPopThorn,0"}},
    {2, {"2,0;ArmoredPopHeavy,0;ArmoredPopHeavy,0",
         "1,0;ArmoredPopHeavy,0.3;MalusPopThorn,0;MalusPopThorn,0",
         "3,0;ArmoredPopHeavy,0.4;ArmoredPopLight,0;ArmoredPopLight,0.4;MalusPopThorn,0"}},
    {3, {"3,0;ArmoredPopHeavy,0.4;ArmoredPopHeavy,0;ArmoredPopHeavy,0;MalusPopThorn,0",
         "4,0;ArmoredPopLight,0;ArmoredPopLight,0;ArmoredPopLight,0;ArmoredPopLight,0",
         "1,0;ArmoredPopPanzer,0.3;MalusPopThorn,0;MalusPopThorn,0"}},
    {4, {"2,0;ArmoredPopPanzer,0;ArmoredPopPanzer,0",
         "4,0;ArmoredPopHeavy,0;ArmoredPopHeavy,0;ArmoredPopHeavy,0;ArmoredPopLight,0",
         "5,0;ArmoredPopLight,0;ArmoredPopLight,0;ArmoredPopLight,0;ArmoredPopLight,0;ArmoredPopLight,0",
         "2,0;ArmoredPopPanzer,0;ArmoredPopLight,0.3;MalusPopThorn,0;MalusPopThorn,0",
         "3,0;ArmoredPopHeavy,0;ArmoredPopLight,0;ArmoredPopLight,0.3;MalusPopThorn,0;MalusPopThorn,0;MalusPopThorn,0"}},
  };
}

// Recipes that start with 0 count nothing, so they run without trigger mode. A recipe listed twice
// in a class fills two of its places in the draw.
TriggerClasses BalloonTriggerClasses() {
  return {
    {0, {"0,0;MalusTrapThorn,0",
         "2,0;ArmoredPopLight,0;ArmoredPopLight,0"}},
    {1, {"0,0;MalusTrapThorn,0",
         "1,0;ArmoredBalloonPopEasy,0",
         "1,0;ArmoredBalloonPopEasy,0"}},
    {2, {"1,0;ArmoredBalloonPopNormal,0;MalusPopThorn,0",
         "1,0;ArmoredBalloonPopEasy,0;MalusPopThorn,0;MalusPopThorn,0",
         "1,0;ArmoredBalloonPopEasy,0;MalusPopThorn,0"}},
    {3, {"2,0;ArmoredBalloonPopEasy,0.5;ArmoredBalloonPopEasy,0",
         "1,0;ArmoredBalloonPopNormal,0;MalusTrapThorn,0",
         "1,0;ArmoredBalloonPopHard,0"}},
    {4, {"2,0;BalloonPop,0.3;ArmoredBalloonPopHard,0",
         "3,0;ArmoredBalloonPopEasy,2;ArmoredBalloonPopNormal,4;ArmoredBalloonPopHard,0",
         "1,0;ArmoredBalloonPopHard,0;MalusTrapThorn,0",
         "2,0;ArmoredBalloonPopNormal,0;ArmoredBalloonPopNormal,0;MalusPopThorn,0",
         "2,0;ArmoredBalloonPopEasy,3;MalusTrapThorn,2;ArmoredBalloonPopHard,0"}},
  };
}

TriggerClasses EndlessTriggerClasses() {
  // The added class comes last, so only a sixth rate can reach it. It shares the number 4 with the
  // class before it, and so the popup.
  TriggerClasses classes = ArmoredTriggerClasses();
  // ED1 counts 3 for its four armoured pops; the last of them finds nothing left to count down. ED3 counts its
  // two, where 3 would leave trigger mode on for the rest of the run.
  classes.push_back(
    {4, {"3,0;ArmoredPopHeavy,0;ArmoredPopLight,0;ArmoredPopLight,1;ArmoredPopHeavy,0.5;MalusPopThorn,0;MalusPopThorn,0",
         "3,0;ArmoredPopPanzer,1;ArmoredPopPanzer,1;ArmoredPopPanzer,0",
         "2,0;ArmoredPopHeavy,1.5;MalusTrapThorn,1;ArmoredPopPanzer,1.5;MalusPopThorn,0"}});
  return classes;
}
// clang-format on

}  // namespace brisquel

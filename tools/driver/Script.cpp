/*
 * Runs a text script against a Driver, one verb a line. RunScript trims each line and skips blank
 * ones and comments, and RunLine looks up the first word in the kVerbs table and calls that row's
 * function with the rest of the line as Arguments. An exception thrown on the way comes back to
 * RunScript, which adds the line's number and text and ends the script. DescribeVerbs prints the
 * same table, so the help lists exactly the verbs that can run.
 */
#include "driver/Script.h"

#include "driver/Autoplay.h"
#include "driver/Monkey.h"
#include "driver/Newcomer.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/Http.h"

namespace brisquel {
namespace {

// What follows the verb.
struct Arguments {
  // A view into the line that RunScript is reading, so it holds only while the verb runs. Whatever
  // must last longer has to copy it, as LoseRequests does.
  std::string_view text;

  // Counts from 0 and splits the text anew at each call. A missing word throws, so verbs need not
  // check how many they were given.
  std::string_view Word(size_t index) const {
    const auto words = Words(text);
    if (index >= words.size()) throw Error("an argument is missing");
    return words[index];
  }
  // Cuts as many characters off the front as the first word has, which needs text without leading
  // blanks; RunLine passes it trimmed. Spaces inside the rest survive: "title Hello  there" gives
  // "Hello  there". Throws when there is no first word.
  std::string_view AfterFirstWord() const { return Trim(text.substr(Word(0).size())); }
  // The index counts words, not points: the second point of "drag" starts at word 2.
  Vec2 Point(size_t index) const { return {ParseFloat(Word(index)), ParseFloat(Word(index + 1))}; }
};

struct Verb {
  std::string_view name;
  std::string_view usage;
  // A plain function pointer keeps the table constexpr, so a verb's lambda cannot capture
  // anything.
  void (*run)(Driver&, Arguments);
};

// Compares as text, so "10" does not match "10.0". With nothing after the key, the value is
// expected to be empty.
void Expect(Driver& driver, Arguments given) {
  const std::string value = driver.Get(given.Word(0));
  if (value != given.AfterFirstWord()) driver.Fail(fmt::format("{} is \"{}\"", given.Word(0), value));
}

// The art guide's least letter height on the canvas: anything smaller is hard to read on a phone.
constexpr float kSmallestLetters = 30;

// Names the texts on the picture that are too small to read, and what its toast hides.
void Shot(Driver& driver, Arguments given) {
  // The size is both numbers or neither: "a.png 640" throws, since Point(1) also reads word 2.
  if (given.AfterFirstWord().empty()) {
    driver.Shot(given.Word(0));
  } else {
    driver.Shot(given.Word(0), given.Point(1));
  }
  // These findings go to stderr and do not fail the script; stdout is left to verbs such as "get"
  // and "tree".
  for (const std::string& text : driver.SmallTexts(kSmallestLetters))
    fmt::print(stderr, "{}: small text {}\n", given.Word(0), text);
  for (const std::string& hidden : driver.ToastHides())
    fmt::print(stderr, "{}: toast hides {}\n", given.Word(0), hidden);
}

void AdvanceClock(Driver& driver, Arguments given) {
  // The test for the plus sign yields 1 or 0, the number of characters to skip, so "+90" and "90"
  // both advance by 90 seconds.
  driver.AdvanceClock(std::chrono::seconds(ParseLong(given.text.substr(given.text.starts_with('+')))));
}

void PlayAtRandom(Driver& driver, Arguments given) {
  // The script gives the taps first and the seed second: "200 7" makes a Monkey with 7 and plays
  // 200.
  Monkey(driver, ParseInt(given.Word(1))).Play(ParseInt(given.Word(0)));
}

void Level(Driver& driver, Arguments given) {
  const int difficulty = Words(given.text).size() > 2 ? ParseInt(given.Word(2)) : 0;
  // The order changes here: the script's "2 5 1" (world, number, difficulty) is passed on as {2,
  // 1, 5}.
  StartLevel(driver, {ParseInt(given.Word(0)), difficulty, ParseInt(given.Word(1))});
}

void PlayLevel(Driver& driver, Arguments given) {
  Bot bot;
  float seconds = 0;
  // Each option points at the variable that it sets. "for" fills the local seconds, from which the
  // bot's end and patience are worked out below.
  const std::map<std::string, float*> options = {{"reaction", &bot.reactionTime}, {"taps", &bot.tapsPerSecond},
                                                 {"miss", &bot.missChance},       {"thorns", &bot.thornChance},
                                                 {"powers", &bot.powerChance},    {"for", &seconds}};
  for (const std::string_view word : Words(given.text)) {
    const std::vector<std::string> pair = Split(word, "=");
    if (pair.size() != 2 || !options.contains(pair[0])) throw Error("unknown option {}", word);
    *options.at(pair[0]) = ParseFloat(pair[1]);
  }
  // All options have been parsed by now, so a misspelt one fails at once instead of after the
  // wait.
  WaitForPlay(driver);
  // The end is fixed after WaitForPlay, so time spent waiting does not use up the seconds asked
  // for.
  if (seconds > 0) bot.until = [end = Time::RealNow() + seconds] { return Time::RealNow() >= end; };
  // Only ever raises the patience: "for=60" lifts a smaller one to 60 and leaves a larger one
  // alone.
  bot.patience = std::max(bot.patience, seconds);
  Autoplay(driver, bot);
}

// Requests whose address contains the text are lost on the way; with no text, none is.
void LoseRequests(Driver&, Arguments given) {
  if (given.text.empty()) return Http::SetFaults(nullptr);
  Http::SetFaults([part = std::string(given.text)](const std::string& url) {
    return url.find(part) == std::string::npos ? Http::Fault::None : Http::Fault::RequestLost;
  });
}

void FirstRun(Driver& driver, Arguments given) {
  driver.ArriveAtFirstScreen();
  // With no text this is never true, so it does not stop the tutorial early. Otherwise either a
  // node's name or a text on the screen will do.
  const auto isThere = [&] {
    return !given.text.empty() && (driver.IsShown(given.text) || driver.ShowsText(given.text));
  };
  PlayTutorial(driver, {.until = isThere});
}

// A new verb needs only a row here. RunLine takes the first exact match of the name, and the usage
// is shown in the help but is not checked against the arguments.
constexpr Verb kVerbs[] = {
    {"tap", "NAME, or A/B", [](Driver& driver, Arguments given) { driver.Tap(given.text); }},
    {"tap-at", "X Y", [](Driver& driver, Arguments given) { driver.TapAt(given.Point(0)); }},
    {"press", "NAME", [](Driver& driver, Arguments given) { driver.Press(given.text); }},
    {"release", "", [](Driver& driver, Arguments) { driver.Release(); }},
    {"drag", "X Y X Y", [](Driver& driver, Arguments given) { driver.Drag(given.Point(0), given.Point(2)); }},
    {"scroll-to", "NAME", [](Driver& driver, Arguments given) { driver.ScrollTo(given.text); }},
    {"type", "TEXT", [](Driver& driver, Arguments given) { driver.Type(given.text); }},
    {"wait", "NAME of a node or scene", [](Driver& driver, Arguments given) { driver.WaitFor(given.text); }},
    {"run", "SECONDS", [](Driver& driver, Arguments given) { driver.Run(ParseFloat(given.text)); }},
    {"scene", "NAME", [](Driver& driver, Arguments given) { driver.GoToScene(given.text); }},
    {"first-run", "[NAME or TEXT at which to stop]", FirstRun},
    {"level", "WORLD NUMBER [DIFFICULTY]", Level},
    {"autoplay", "[for=SECONDS] [reaction=SECONDS] [taps=A-SECOND] [miss=0..1] [thorns=0..1] [powers=0..1]", PlayLevel},
    {"monkey", "TAPS SEED", PlayAtRandom},
    {"clock", "+SECONDS", AdvanceClock},
    {"lose", "[PART of the address of the requests to lose]", LoseRequests},
    {"hold-requests", "(they wait unsent until send-requests)",
     [](Driver&, Arguments) { Http::SetPace(Http::Pace::Held); }},
    {"send-requests", "", [](Driver&, Arguments) { Http::SetPace(Http::Pace::Lockstep); }},
    {"restart", "", [](Driver& driver, Arguments) { driver.Restart(); }},
    {"relaunch", "(a restart that stops at the first frame)", [](Driver& driver, Arguments) { driver.Relaunch(); }},
    {"get", "KEY", [](Driver& driver, Arguments given) { fmt::print("{}\n", driver.Get(given.text)); }},
    {"set", "KEY VALUE", [](Driver& driver, Arguments given) { driver.Set(given.Word(0), given.AfterFirstWord()); }},
    {"expect", "KEY VALUE", Expect},
    {"tree", "(and the pops that a tap could burst)",
     [](Driver& driver, Arguments) { fmt::print("{}{}", driver.Tree(), DescribePops()); }},
    {"shot", "FILE.png [WIDTH HEIGHT]", Shot},
};

void RunLine(Driver& driver, std::string_view line) {
  const Arguments whole{line};
  const Verb* verb = std::ranges::find(kVerbs, whole.Word(0), &Verb::name);
  if (verb == std::end(kVerbs)) throw Error("unknown verb");
  verb->run(driver, {whole.AfterFirstWord()});
}

}  // namespace

void RunScript(Driver& driver, std::istream& script) {
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    // Skipped lines count too, so the number in an error is the one that an editor shows.
    ++number;
    const std::string_view line = Trim(text);
    // Only a "#" that opens the line makes a comment; later in a line it is part of the arguments.
    if (line.empty() || line.starts_with('#')) continue;
    try {
      RunLine(driver, line);
    } catch (const std::exception& error) {
      throw DriveFailure(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

std::string DescribeVerbs() {
  std::string text = "Verbs (points are canvas units from the middle, y upwards):\n";
  for (const Verb& verb : kVerbs) text += fmt::format("  {} {}\n", verb.name, verb.usage);
  return text;
}

}  // namespace brisquel

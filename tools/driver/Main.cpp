/*
 * Turns the command line into DriverOptions, builds one Driver from them and lets RunScript play
 * the given script on it. A failure that reaches main as an exception ends in one message on
 * stderr and a failing exit code, so a calling shell can tell how the run went.
 */
#include <fstream>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "driver/Script.h"
#include "support/TemporaryFolder.h"

int main(int argc, char** argv) {
  using namespace brisquel;
  const std::map<std::string, PlayerKind> players{
      {"new", PlayerKind::New}, {"ready", PlayerKind::Ready}, {"rich", PlayerKind::Rich}};
  // The seed and the durable flag are parsed straight into this; the player and the folder pass
  // through strings first, since they need translating.
  DriverOptions options;
  std::string player = "new";
  std::string dataFolder;
  std::string scriptFile;

  CLI::App app("Plays the game from a script, without a window.");
  app.add_option("--data-dir", dataFolder, "Where saves are kept (default: a temporary folder)");
  app.add_option("--seed", options.seed, "For every random draw");
  app.add_option("--player", player, "Ready and rich players start at the home screen")->check(CLI::IsMember(players));
  app.add_flag("--durable", options.durable, "Write to the disk as carefully as the game does");
  app.add_option("script", scriptFile, "One verb a line; - reads standard input")->required();
  app.footer(DescribeVerbs());
  // Returns from main by itself on a bad argument or a request for help.
  CLI11_PARSE(app, argc, argv);

  // What was printed must outlive a kill.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    std::ifstream file(scriptFile);
    // For "-" the stream fails to open too, which does not matter because standard input is read
    // instead.
    if (scriptFile != "-" && !file) throw DriveFailure("cannot read " + scriptFile);
    // Only when it is needed, since a kill leaves it behind.
    std::optional<TemporaryFolder> scratch;
    options.dataFolder = dataFolder.empty() ? scratch.emplace().Path() : std::filesystem::absolute(dataFolder);
    // Cannot miss: the default is a key of the map, and IsMember has refused other names.
    options.player = players.at(player);
    // Declared after the scratch folder and so destroyed before it, while its data folder still
    // exists.
    Driver driver(options);
    RunScript(driver, scriptFile == "-" ? std::cin : file);
  } catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

/*
 * Fills the Options from the command line, runs Pack and turns the outcome into messages and an
 * exit code.
 */
#include <thread>

#include <CLI/CLI.hpp>

#include "packer/Packer.h"
#include "packer/support/Cache.h"

int main(int argc, char** argv) {
  using namespace brisquel::packer;
  // These defaults are set before parsing, so the help can show the cache folder.
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  Options options{.cache = Cache::DefaultFolder(), .jobs = std::max(1u, std::thread::hardware_concurrency())};

  CLI::App app("Compiles a content tree into bundles.");
  app.add_option("source", options.source, "The content tree")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", options.output, "Receives shipped/ and bundles/")->required();
  app.add_option("--kit", options.kit, "The kit, when it is not the tree's own")->check(CLI::ExistingDirectory);
  app.add_option("--cache", options.cache, "Where rendered sprites and sounds are kept")->capture_default_str();
  app.add_option("--jobs", options.jobs, "How many to render at once")->envname("JOBS")->check(CLI::PositiveNumber);
  // Returns from main by itself after --help or a bad argument.
  CLI11_PARSE(app, argc, argv);

  try {
    Summary summary = Pack(options);
    // A run that finds everything up to date prints nothing.
    if (summary.written > 0) fmt::print("Rendered {} assets, wrote {} bundles\n", summary.rendered, summary.written);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

/*
 * Reads the command line, then either takes the window tour alone, ignoring the filter, or runs
 * the benchmarks and turns their result into the exit code.
 */
#include <CLI/CLI.hpp>

#include "bench/Bench.h"
#include "bench/WindowTour.h"

int main(int argc, char** argv) {
  CLI::App app("Prints each performance figure beside its budget.");
  std::string filter;
  bool windowTour = false;
  app.add_option("filter", filter, "Run only the benchmarks whose name contains this");
  // The empty group keeps the flag out of the help text.
  app.add_flag(brisquel::kWindowTourFlag, windowTour, "Take the tour in a real window alone, and print its memory")
      ->group("");
  CLI11_PARSE(app, argc, argv);
  if (windowTour) return brisquel::TakeWindowTour();
  return brisquel::RunBenchmarks(filter) ? EXIT_SUCCESS : EXIT_FAILURE;
}

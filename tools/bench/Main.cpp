#include <CLI/CLI.hpp>

#include "bench/Bench.h"

int main(int argc, char** argv) {
  CLI::App app("Prints each performance figure beside its budget.");
  std::string filter;
  app.add_option("filter", filter, "Run only the benchmarks whose name contains this");
  CLI11_PARSE(app, argc, argv);
  return brisquel::RunBenchmarks(filter) ? EXIT_SUCCESS : EXIT_FAILURE;
}

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "bench/Bench.h"
#include "bench/XServer.h"
#include "engine/base/Error.h"
#include "server/ServerOptions.h"
#include "support/TemporaryFolder.h"

namespace brisquel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kTitle[] = "Brisquel";
constexpr auto kSettling = std::chrono::seconds(5);
constexpr auto kMeasured = std::chrono::seconds(10);
// The fields of /proc/PID/stat that count the process's time in user and kernel mode, from 1.
constexpr int kUserTimeField = 14;

double CpuSeconds(pid_t pid) {
  std::ifstream stat(fmt::format("/proc/{}/stat", pid));
  std::string line;
  std::getline(stat, line);
  // The program's name, in brackets, may hold spaces.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int number = 3; number < kUserTimeField; ++number) fields >> field;
  double user = 0, kernel = 0;
  fields >> user >> kernel;
  return (user + kernel) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The share of one core that the process used over the time.
double PercentOfACore(const Child& game, Clock::duration time) {
  const double before = CpuSeconds(game.Pid());
  const auto start = Clock::now();
  std::this_thread::sleep_for(time);
  const double used = CpuSeconds(game.Pid()) - before;
  if (!game.IsRunning()) throw Error("the game ended by itself");
  return 100 * used / std::chrono::duration<double>(Clock::now() - start).count();
}

// The real program in a real window, which is then unmapped as a desktop does when it is minimised.
const Benchmark kHidden("hidden window", [] {
  const auto xServer = StartXServer();
  const TemporaryFolder data;
  const Child game(
      std::vector<std::string>{(server::ProgramFolder() / "brisquel").string(), "--data-dir", data.Path().string()});
  const std::string window = Output(fmt::format("timeout 60 xdotool search --sync --onlyvisible --name '{}'", kTitle));
  std::this_thread::sleep_for(kSettling);
  Output(fmt::format("xdotool windowunmap --sync {}", window.substr(0, window.find('\n'))));
  std::this_thread::sleep_for(kSettling);
  ReportAtMost("a core while hidden", PercentOfACore(game, kMeasured), 2, "%");
});

}  // namespace
}  // namespace brisquel

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Bench.h"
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

// A program that is ended, and waited for, when this goes.
class Child {
 public:
  explicit Child(std::vector<std::string> arguments, posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&_pid, argv[0], actions, nullptr, argv.data(), environ) != 0) {
      throw Error("cannot start {}", arguments[0]);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }

  pid_t Pid() const { return _pid; }
  bool IsRunning() const { return waitpid(_pid, nullptr, WNOHANG) == 0; }

 private:
  pid_t _pid = 0;
};

// An X server of its own, which tells its display number once it listens.
std::unique_ptr<Child> StartXServer() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw Error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  auto server = std::make_unique<Child>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-nolisten", "tcp"}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);

  std::string display;
  for (char letter = 0; read(pipeEnds[0], &letter, 1) == 1 && letter != '\n';) display += letter;
  close(pipeEnds[0]);
  if (display.empty()) throw Error("Xvfb gave no display");
  setenv("DISPLAY", (":" + display).c_str(), 1);
  return server;
}

std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw Error("cannot run {}", command);
  for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
  if (pclose(pipe) != 0) throw Error("{} failed", command);
  return output;
}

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

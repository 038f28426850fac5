/*
 * Runs helper programs for the benches: a child process tied to an object's life, an X server
 * built on it, and a shell command whose output is collected. The X server reports its display
 * number through a pipe, and the caller must keep the returned Child for as long as it needs the
 * display.
 */
#include "bench/XServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace brisquel {

Child::Child(std::vector<std::string> arguments, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // The argument list of a spawned program must end in a null pointer.
  argv.push_back(nullptr);
  if (posix_spawnp(&_pid, argv[0], actions, nullptr, argv.data(), environ) != 0) {
    throw Error("cannot start {}", arguments[0]);
  }
}

Child::~Child() {
  kill(_pid, SIGTERM);
  // Without the wait, the ended child would stay behind as a zombie.
  waitpid(_pid, nullptr, 0);
}

bool Child::IsRunning() const {
  // With WNOHANG, zero means that the child exists and has not ended.
  return waitpid(_pid, nullptr, WNOHANG) == 0;
}

std::unique_ptr<Child> StartXServer(const std::string& screen) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw Error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<std::string> arguments{"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-nolisten", "tcp"};
  if (!screen.empty()) arguments.insert(arguments.end(), {"-screen", "0", screen});
  auto server = std::make_unique<Child>(std::move(arguments), &actions);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copy. Were this one left open, the read below would never see the end of
  // the pipe if Xvfb quit without a word.
  close(pipeEnds[1]);

  std::string display;
  // Reads up to the line's end: "99" and a newline make DISPLAY ":99".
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

}  // namespace brisquel

#pragma once

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/ServerOptions.h"

namespace brisquel {

// The server as the program that a host runs, on free ports, with its data in the given folder; it is stopped as an
// operator stops it when the object goes. Where given, the program starts with room for only so many open files, as
// most programs on Linux do, its hard limit left as it is.
class ServerProgram {
 public:
  static constexpr int kStartsWithinMs = 60'000;  // Only a server that hangs takes so long; its RSA key takes a second.

  explicit ServerProgram(const std::filesystem::path& data, std::vector<std::string> arguments = {},
                         rlim_t openFiles = 0) {
    int output[2];
    if (pipe(output) != 0) return;
    arguments.insert(arguments.begin(), {"--data-dir", data.string(), "--port", "0"});
    _pid = fork();
    if (_pid == 0) {
      dup2(output[1], STDOUT_FILENO);
      rlimit limit{};
      getrlimit(RLIMIT_NOFILE, &limit);
      if (openFiles != 0) limit.rlim_cur = openFiles;
      setrlimit(RLIMIT_NOFILE, &limit);
      const std::string program = (server::ProgramFolder() / "brisquel-server").string();
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(1);
    }
    close(output[1]);
    pollfd readable{.fd = output[0], .events = POLLIN};
    char byte = 0;
    while (!_startLine.ends_with('\n') && poll(&readable, 1, kStartsWithinMs) == 1 && read(output[0], &byte, 1) == 1) {
      _startLine += byte;
    }
    close(output[0]);
  }
  ServerProgram(const ServerProgram&) = delete;
  ServerProgram& operator=(const ServerProgram&) = delete;
  ~ServerProgram() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }

  // The line that it prints once it listens, empty if it never did.
  const std::string& StartLine() const { return _startLine; }

 private:
  pid_t _pid = -1;
  std::string _startLine;
};

}  // namespace brisquel

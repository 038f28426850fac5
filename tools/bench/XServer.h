#pragma once

#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/types.h>

namespace brisquel {

// A program that is ended, and waited for, when this goes.
class Child {
 public:
  explicit Child(std::vector<std::string> arguments, posix_spawn_file_actions_t* actions = nullptr);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  pid_t Pid() const { return _pid; }
  bool IsRunning() const;

 private:
  pid_t _pid = 0;
};

// An X server of its own, which tells its display number once it listens. It becomes this process's DISPLAY.
// The screen is given as Xvfb takes it, "WIDTHxHEIGHTxDEPTH", or left to Xvfb.
std::unique_ptr<Child> StartXServer(const std::string& screen = "");

// What a command prints; throws when it fails.
std::string Output(const std::string& command);

}  // namespace brisquel

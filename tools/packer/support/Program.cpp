/*
 * Runs a program in a given folder, waits for it and returns what it printed. The output goes
 * through one fixed file in that folder, so calls that overlap in time need folders of their own.
 */
#include "packer/support/Program.h"

#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "packer/support/Files.h"

namespace brisquel::packer {

std::string RunProgram(const std::filesystem::path& folder, std::vector<std::string> command) {
  constexpr char kOutput[] = "output.txt";
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Actions run in the order added, so the relative output name below is opened in that folder.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kOutput, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  // Error messages join the output, so the exception below can quote them.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", command.front(), std::strerror(error)));

  int status = 0;
  // A status of 0 means that the program exited with code 0 and no signal ended it.
  bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string output = ReadFile(folder / kOutput);
  if (!succeeded) throw std::runtime_error(fmt::format("{} failed:\n{}", command.front(), output));
  return output;
}

}  // namespace brisquel::packer

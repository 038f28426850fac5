#include <csignal>
#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/ServerOptions.h"
#include "support/TemporaryFolder.h"

namespace brisquel::server {
namespace {

constexpr int kStartsWithinMs = 60'000;  // Only a server that hangs takes so long; its RSA key takes a second.

// The line that the server alone prints once it listens tells how to play on it with the game of this folder.
TEST(StartLine, SaysHowToPlayWithTheGameOfTheFolder) {
  const TemporaryFolder folder;
  int output[2];
  ASSERT_EQ(pipe(output), 0);
  const pid_t server = fork();
  ASSERT_GE(server, 0);
  if (server == 0) {
    dup2(output[1], STDOUT_FILENO);
    const std::string program = (ProgramFolder() / "brisquel-server").string();
    const std::string data = folder.Path().string();
    execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--port", "0", nullptr);
    _exit(1);
  }
  close(output[1]);
  std::string line;
  pollfd readable{.fd = output[0], .events = POLLIN};
  char byte = 0;
  while (!line.ends_with('\n') && poll(&readable, 1, kStartsWithinMs) == 1 && read(output[0], &byte, 1) == 1) {
    line += byte;
  }
  close(output[0]);
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);

  EXPECT_THAT(line, testing::EndsWith(fmt::format("Play with: ./run --settings {}\n",
                                                  (folder.Path() / "client-settings.json").string())));
}

}  // namespace
}  // namespace brisquel::server

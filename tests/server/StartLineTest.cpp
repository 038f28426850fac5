#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/ServerProgram.h"
#include "support/TemporaryFolder.h"

namespace brisquel::server {
namespace {

// The line that the server alone prints once it listens tells how to play on it with the game of this folder.
TEST(StartLine, SaysHowToPlayWithTheGameOfTheFolder) {
  const TemporaryFolder folder;
  const ServerProgram server(folder.Path());

  EXPECT_THAT(server.StartLine(), testing::EndsWith(fmt::format("Play with: ./run --settings {}\n",
                                                                (folder.Path() / "client-settings.json").string())));
}

}  // namespace
}  // namespace brisquel::server

#include <fstream>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/RawConnection.h"
#include "support/ServerProgram.h"
#include "support/TemporaryFolder.h"

namespace brisquel::server {
namespace {

using namespace std::chrono_literals;

// What most programs on Linux are given, far under what the server holds at its bounds.
constexpr rlim_t kUsualOpenFiles = 1024;

// Readers of a bundle from many addresses, each address within its share, who together would hold more files open
// than the usual limit: the server raises its own, so that a newcomer's address still gets its share.
TEST(OpenFiles, ManyAddressesThatHoldTheirShareLeaveANewcomerItsOwn) {
  constexpr int kAddresses = 30, kConnections = 2400, kReceiveBuffer = 2048;
  constexpr size_t kBundleSize = 4 * 1024 * 1024;
  const TemporaryFolder folder;
  std::filesystem::create_directories(folder.Path() / "bundles");
  std::ofstream(folder.Path() / "bundles" / "large", std::ios::binary) << std::string(kBundleSize, 'b');
  std::ofstream(folder.Path() / "bundles" / "small", std::ios::binary) << "small";
  const ServerProgram server(folder.Path() / "data", {"--bundles", (folder.Path() / "bundles").string()},
                             kUsualOpenFiles);
  ASSERT_FALSE(server.StartLine().empty()) << "the server did not start";
  const auto settings = nlohmann::json::parse(std::ifstream(folder.Path() / "data" / "client-settings.json"));
  const std::string mediaUrl = settings.at("mediaUrl");
  const int port = std::stoi(mediaUrl.substr(mediaUrl.rfind(':') + 1));

  std::vector<std::unique_ptr<RawConnection>> readers;
  for (int reader = 0; reader < kConnections; ++reader) {
    const std::string address = fmt::format("127.0.0.{}", 10 + reader % kAddresses);
    readers.push_back(std::make_unique<RawConnection>(port, address, nullptr, kReceiveBuffer));
    readers.back()->Send("GET /media/large HTTP/1.1\r\nHost: brisquel\r\n\r\n");
  }

  RawConnection newcomer(port, "127.0.0.200");
  ASSERT_TRUE(newcomer.Send("GET /media/small HTTP/1.1\r\nHost: brisquel\r\n\r\n"));
  EXPECT_EQ(newcomer.ReadReply(15s), 200) << "a newcomer's address got no share";
}

}  // namespace
}  // namespace brisquel::server

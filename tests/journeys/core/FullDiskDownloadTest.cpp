#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "core/game/GameManagerScript.h"
#include "driver/Driver.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "server/player/Player.h"
#include "support/SmallDisk.h"

namespace brisquel {
namespace {

using testing::Each;
using testing::HasSubstr;

constexpr std::uintmax_t kKilobyte = 1 << 10;
constexpr double kBytesPerMegabyte = 1e6;
// What game and server write beside the bundles, and more.
constexpr std::uintmax_t kDiskBesideTheBundles = 16 << 20;

// The room left on the disk as a new player's first download starts, or as the game starts where that is too little
// for it to start: so many bytes, or so many beside what the bundles take.
struct RoomLeft {
  const char* name;
  std::intmax_t bytes;
  bool besideTheBundles = false;
  // Less than the server's database needs to open: the game ends before any window, with a line that says why.
  bool refusedAtStart = false;
};

void PrintTo(const RoomLeft& room, std::ostream* out) {
  *out << room.name;
}

std::filesystem::path Published() {
  return server::ServerOptions().bundlesFolder;
}

// The files in the game's bundle folder that are not a whole copy of the server's.
std::vector<std::string> PartlyWritten(const std::filesystem::path& folder) {
  std::vector<std::string> partly;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.path().filename();
    if (name.starts_with("ab_versions")) continue;
    const std::filesystem::path original = Published() / name;
    if (!std::filesystem::exists(original) || file.file_size() != std::filesystem::file_size(original)) {
      partly.push_back(name);
    }
  }
  return partly;
}

// Of the bundles and manifests in the folder.
std::uintmax_t BytesIn(const std::filesystem::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (std::filesystem::exists(Published() / file.path().filename())) bytes += file.file_size();
  }
  return bytes;
}

// "1.234" is a thousand two hundred and thirty-four.
double Megabytes(const std::string& number) {
  return std::stod(Join(Split(number, "."), ""));
}

class FirstDownloadOnAFullDisk : public testing::TestWithParam<RoomLeft> {};

// Whatever the room, the player is told that the disk is full, and how much the download needs; a file that finds no
// room is not asked for again, no part of it stays behind, and the download goes on once there is room.
TEST_P(FirstDownloadOnAFullDisk, SaysHowMuchItNeedsAndGoesOnOnceThereIsRoom) {
  const RoomLeft& row = GetParam();
  const std::uintmax_t bundles = BytesIn(Published());
  const SmallDisk disk(bundles + kDiskBesideTheBundles);
  std::filesystem::create_directories(disk.Folder());
  const std::intmax_t room = row.bytes + (row.besideTheBundles ? static_cast<std::intmax_t>(bundles) : 0);
  const DriverOptions options{.dataFolder = disk.Folder(), .player = PlayerKind::New};
  if (row.refusedAtStart) {
    disk.LeaveRoom(static_cast<std::uintmax_t>(room));
    EXPECT_THAT([&] { Driver game(options); }, testing::ThrowsMessage<std::exception>(HasSubstr("the disk is full")));
    return;
  }

  Driver game(options);
  std::map<std::string, int> asked;
  Http::SetFaults([&asked](const std::string& url) {
    ++asked[url];
    return Http::Fault::None;
  });
  game.Tap("AcceptTermsButton");
  game.Tap("GuestSignInButton");
  game.Tap("ConfirmGuestButton");
  game.WaitFor("DownloadPanel");
  game.EditPlayer([](server::Player& player) { player.tutorialStep = server::kTutorialFinished; });
  disk.LeaveRoom(static_cast<std::uintmax_t>(room));
  game.Tap("DownloadButton");
  game.WaitForText("The disk is full: the download needs");
  const std::string told = game.TextOf("TextAlert/Toast/Note/Band/Message");
  std::smatch said;
  ASSERT_TRUE(std::regex_match(told, said, std::regex(R"(.* needs ([\d.]+) MB\. Free ([\d.]+) MB more and retry)")))
      << told;
  const std::filesystem::path installed = GameManagerScript::GetAssetBundlesPath();
  EXPECT_THAT(PartlyWritten(installed), testing::IsEmpty());
  const double missing = double(bundles - BytesIn(installed));
  EXPECT_GE(Megabytes(said[1]) * kBytesPerMegabyte, missing) << told;
  EXPECT_GE(double(disk.Room()) + Megabytes(said[2]) * kBytesPerMegabyte, missing) << told;
  EXPECT_THAT(asked, Each(testing::Pair(testing::_, 1)));
  Http::SetFaults(nullptr);

  disk.Free();
  game.Tap("DownloadButton");
  game.GoHome();
  game.RestartAndCompare();
}

INSTANTIATE_TEST_SUITE_P(, FirstDownloadOnAFullDisk,
                         testing::Values(RoomLeft{"None", 0, false, true},
                                         RoomLeft{"FourKilobytes", 4 * kKilobyte, false, true},
                                         RoomLeft{"LessThanTheSave", 64 * kKilobyte},
                                         RoomLeft{"LessThanTheFirstBundle", 160 * kKilobyte},
                                         RoomLeft{"AMegabyte", 1000 * kKilobyte},
                                         RoomLeft{"JustShortOfTheBundles", -4 * std::intmax_t(kKilobyte), true},
                                         RoomLeft{"TheBundlesButNotTheirBlocks", 256 * std::intmax_t(kKilobyte), true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace brisquel

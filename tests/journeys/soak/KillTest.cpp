#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/Autoplay.h"
#include "driver/Driver.h"
#include "engine/base/Clock.h"
#include "rules/Energy.h"
#include "server/player/Player.h"
#include "support/Soak.h"
#include "support/TemporaryFolder.h"

namespace brisquel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kGuestKey[] = "user.guestID";
constexpr char kGolivesKey[] = "currency.C02";
// Golives only grow, and the balance is printed each time that the player has been shown a gain.
constexpr char kSitting[] = R"(
  tap ShopButton
  tap ToGolives
  run 1
  tap GolivesPack1/Buy
  run 1
  get currency.C02
  level 1 1
  autoplay
  run 1
  get currency.C02
  restart
)";

// Stays ten minutes in a level that is lost, then prints the energy left and stays on.
constexpr int kSecondsInTheLevel = 600;
const std::string kLevelLeftOpen =
    fmt::format("level 1 1\nrun {}\nget energy.energyValue\nrun 100000\n", kSecondsInTheLevel);
constexpr auto kLongestWaitForPrint = std::chrono::seconds(60);
constexpr auto kPrintPoll = std::chrono::milliseconds(5);

void LastPoint(server::Player& player) {
  player.energy = {.value = 1, .lastRefresh = player.Now()};
}

void TopUp(server::Player& player) {
  player.wallet["C01"] = 1000;
  player.energy = {.value = 5, .lastRefresh = player.Now()};
}

class KillSoak : public testing::Test {
 protected:
  // Plays the sitting in a process of its own, and gives its wait status.
  int Play(std::optional<Clock::duration> killAfter = {}) {
    const pid_t child = Spawn(kSitting);
    if (killAfter) {
      std::this_thread::sleep_for(*killAfter);
      kill(child, SIGKILL);
    }
    return Reap(child);
  }

  pid_t Spawn(const std::string& sitting) const {
    std::ofstream(_script) << sitting;
    std::string program = ProgramFolder() / "drive";
    const char* arguments[] = {program.c_str(), "--durable",   "--player",      "rich",
                               "--data-dir",    _data.c_str(), _script.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
    // Its temporary files go to a folder of this test's, to be seen there if a kill leaves them behind.
    std::vector<std::string> settings{"TMPDIR=" + _temporary.string()};
    for (char** setting = environ; *setting; ++setting) {
      if (!std::string_view(*setting).starts_with("TMPDIR=")) settings.emplace_back(*setting);
    }
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    environment.push_back(nullptr);
    std::filesystem::create_directories(_temporary);
    pid_t child = 0;
    const int error =
        posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw DriveFailure("cannot start " + program);
    return child;
  }

  int Reap(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(_temporary)) << "the game left temporary files behind";
    std::ifstream printed(_output);
    for (int golives = 0; printed >> golives;) _confirmed = golives;
    return status;
  }

  // The sitting is killed as soon as it has printed its first line.
  int KillOncePrinted(const std::string& sitting) {
    const pid_t child = Spawn(sitting);
    const auto deadline = Clock::now() + kLongestWaitForPrint;
    while (std::filesystem::file_size(_output) == 0 && Clock::now() < deadline) {
      std::this_thread::sleep_for(kPrintPoll);
    }
    kill(child, SIGKILL);
    return Reap(child);
  }

  void ExpectNothingLost() {
    Driver game({.dataFolder = _data, .player = PlayerKind::New, .durable = true});
    ASSERT_EQ(game.Get(kGuestKey), _guest);
    EXPECT_GE(game.GetInt(kGolivesKey), _confirmed) << "in the save";
    game.GoHome();
    const int held = game.GetServer().ReadPlayer(_guest).wallet.at("C02");
    EXPECT_GE(held, _confirmed) << "on the server";
    EXPECT_EQ(game.GetInt(kGolivesKey), held);
    _confirmed = game.GetInt(kGolivesKey);
    game.EditPlayer(TopUp);
  }

  TemporaryFolder _folder;
  const std::filesystem::path _data = _folder.Path() / "data";
  const std::filesystem::path _script = _folder.Path() / "script";
  const std::filesystem::path _output = _folder.Path() / "output";
  const std::filesystem::path _temporary = _folder.Path() / "tmp";
  std::string _guest;
  int _confirmed = 0;
};

TEST_F(KillSoak, TheAccountAndConfirmedProgressSurvive) {
  _guest = Driver({.dataFolder = _data, .player = PlayerKind::Rich, .durable = true}).Get(kGuestKey);
  const auto start = Clock::now();
  ASSERT_EQ(Play(), 0);
  const auto wholeSitting = Clock::now() - start;
  ASSERT_GT(_confirmed, 0);

  std::mt19937_64 random;
  for (int kills = 0; kills < ShortOrWhole(3, 200) && !HasFailure();) {
    const int status = Play(Clock::duration(random() % wholeSitting.count()));
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ASSERT_TRUE(killed || status == 0) << "the game failed by itself";
    kills += killed;
    ExpectNothingLost();
  }
}

// The play that the kill leaves open on the server stands in the way of neither the refill nor the next start, and the
// clock of the next start goes on from the kill.
TEST_F(KillSoak, ALevelLeftOpenOnTheLastPointBlocksNothing) {
  _guest = Driver({.dataFolder = _data, .player = PlayerKind::Rich, .preparePlayer = LastPoint, .durable = true})
               .Get(kGuestKey);
  const int status = KillOncePrinted(kLevelLeftOpen);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the sitting ended before the kill";
  ASSERT_GT(std::filesystem::file_size(_output), 0u) << "the level did not begin";
  ASSERT_EQ(_confirmed, 0) << "the energy left in the level";

  Driver game({.dataFolder = _data, .player = PlayerKind::New, .durable = true});
  game.GoHome();
  const std::optional<server::OpenPlay> open = game.GetServer().ReadPlayer(_guest).adventure.play;
  ASSERT_TRUE(open.has_value());
  EXPECT_GE(ToUnixSeconds(brisquel::Clock::Now()), open->started + kSecondsInTheLevel) << "the clock went back";
  try {
    StartLevel(game, {1, 0, 1});
    ADD_FAILURE() << "a level started without energy";
  } catch (const DriveFailure& failure) {
    EXPECT_THAT(failure.what(), testing::HasSubstr("no energy"));
  }
  game.AdvanceClock(std::chrono::seconds(rules::kEnergyCooldownSeconds));
  StartLevel(game, {1, 0, 1});
  EXPECT_EQ(game.GetInt("energy.energyValue"), 0);
}

}  // namespace
}  // namespace brisquel

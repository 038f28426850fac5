/*
 * Checks the three upgrades of a power and the saving of a team through the endpoints under
 * myTeam/. SetUp gives the player powers and a wallet with little to spare, and the tests send
 * requests and then read the stored player back. ExpectRefused compares that player before and
 * after, so the cases of a list all start from the same one.
 */
#include "server/ServerTest.h"

namespace brisquel::server {
namespace {

// Owns PP1 (OP), and PP3 and PP4 (SP), of which PP4 can grow no further.
class MyTeam : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    Edit([](Player& player) {
      player.powers["PP1"] = {.stars = 0, .pp = 999};
      player.powers["PP3"] = {.stars = 4, .pp = 3200};
      player.powers["PP4"] = {.stars = 5, .powerClass = 3, .pp = 9000};
      player.wallet = {{"C02", 200'000}, {"C03", 120'000}, {"C19", 2}, {"C20", 1}, {"C22", 500}, {"C23", 20}};
    });
  }
};

TEST_F(MyTeam, RefusesWhatThePlayerMayNotDo) {
  const std::pair<const char*, Fields> kRefused[] = {
      {"savePowersTeam", {"PP2", "", ""}},
      {"savePowersTeam", {"PP1", "", "PP1"}},
      {"savePowersTeam", {"PP1", ""}},
      {"incrementPP", {"PP2", "C22", "1"}},
      {"incrementPP", {"PP4", "C22", "1"}},
      {"incrementPP", {"PP3", "C23", "1"}},
      {"incrementPP", {"PP3", "C02", "1"}},
      {"incrementPP", {"PP3", "C22", "0"}},
      {"incrementPP", {"PP3", "C22", "-5"}},
      {"incrementPP", {"PP1", "C22", "51"}},
      {"incrementPP", {"PP1", "C22", "429496730"}},  // Ten times this is 4 in 32 bits.
      {"evolvePower", {"PP1"}},
      {"evolvePower", {"PP2"}},
      {"evolvePower", {"PP4"}},
      {"transcendePower", {"PP2"}},
      {"transcendePower", {"PP4"}},
  };
  for (const auto& [operation, fields] : kRefused) {
    SCOPED_TRACE(operation + testing::PrintToString(fields));
    ExpectRefused(std::string("myTeam/") + operation, fields);
  }

  // Edit replaces the whole wallet here. C02 is one below the 200,000 with which
  // ChargesEachUpgrade can evolve PP3.
  Edit([](Player& player) { player.wallet = {{"C02", 199'999}, {"C03", 120'000}, {"C19", 1}}; });
  ExpectRefused("myTeam/evolvePower", {"PP3"});
  ExpectRefused("myTeam/transcendePower", {"PP1"});
}

TEST_F(MyTeam, KeepsTheGapsOfATeam) {
  Accepted("myTeam/savePowersTeam", {"", "PP4", ""});
  EXPECT_EQ(State().team, (std::array<std::string, 3>{"", "PP4", ""}));
  Accepted("myTeam/savePowersTeam", {"", "", ""});
  EXPECT_EQ(State().team, (std::array<std::string, 3>{}));
}

TEST_F(MyTeam, ChargesEachUpgrade) {
  Accepted("myTeam/incrementPP", {"PP1", "C22", "40"});
  Accepted("myTeam/incrementPP", {"PP1", "C23", "20"});
  Accepted("myTeam/incrementPP", {"PP3", "C22", "100"});
  Accepted("myTeam/evolvePower", {"PP3"});
  Accepted("myTeam/transcendePower", {"PP3"});
  Accepted("myTeam/transcendePower", {"PP3"});

  // PP1 ends at 999 + 40 + 20 = 1059. PP3 goes from 3200 to 3300 and keeps 300, so its evolution
  // takes 3000. The 40 for PP1 cost ten C22 each, which leaves 100 of the 500 for the 100 given to
  // PP3.
  PlayerState state = State();
  EXPECT_EQ(state.powers["PP1"].pp, 1059);
  EXPECT_EQ(state.powers["PP3"].pp, 300);
  EXPECT_EQ(state.powers["PP3"].stars, 5);
  EXPECT_EQ(state.powers["PP3"].powerClass, 3);
  EXPECT_TRUE(state.avatars.Owns("A7"));
  // operator[] adds a missing currency as 0, so this passes whether a spent entry is kept or
  // dropped.
  for (const char* spent : {"C02", "C20", "C22", "C23"}) EXPECT_EQ(state.wallet[spent], 0) << spent;
  EXPECT_EQ(state.wallet["C03"], 20'000);
  EXPECT_EQ(state.wallet["C19"], 1);
}

}  // namespace
}  // namespace brisquel::server

#include "server/ServerTest.h"

namespace brisquel::server {
namespace {

constexpr char kSummon[] = "tutorial/multiCrackle";
constexpr char kSetName[] = "tutorial/setPlayerName";
constexpr char kEvolve[] = "tutorial/evolvePower";

using TutorialTest = ServerTest;

TEST_F(TutorialTest, TheFirstSummonGivesNineItemsAndAPowerReadyForItsStarOnce) {
  PlayAsNewGuest();
  Edit([](Player& player) { player.GiveSkin("SK3"); });
  std::map<std::string, int> wallet = State().wallet;
  const Reply reply = Accepted(kSummon);
  EXPECT_EQ(Accepted(kSummon).parts, reply.parts);

  Rows rewards = reply.RowsIn();
  ASSERT_EQ(rewards.size(), 10);
  const std::string power = rewards.back().Text("RewardCode");
  EXPECT_TRUE(power >= "PP3" && power <= "PP6") << power;
  EXPECT_EQ(State().powers.at(power).pp, 1000);
  rewards.pop_back();
  for (const Row& item : rewards) {
    EXPECT_EQ(item.Text("RewardType"), "ITEM");
    wallet[item.Text("RewardCode")] += item.Int("RewardValue");
  }
  EXPECT_EQ(State().wallet, wallet);
}

TEST_F(TutorialTest, StepsComeInOrderAndAreFree) {
  PlayAsNewGuest();
  ExpectRefused(kSetName, {"Ada"});
  const std::string power = Accepted(kSummon).RowsIn().back().Text("RewardCode");
  const auto wallet = State().wallet;

  ExpectRefused(kEvolve, {power});
  for (const char* name : {"", "A", "Sixteen789012345", "two words", "<b>"}) ExpectRefused(kSetName, {name});
  EXPECT_EQ(SendFreeText(kSetName, "A1").Code(), "");
  ExpectRefused(kSetName, {"Other"});
  ExpectRefused(kSummon);

  for (const char* unowned : {"PP1", "C01", ""}) ExpectRefused(kEvolve, {unowned});
  Accepted(kEvolve, {power});
  EXPECT_EQ(State().status.name, "A1");
  EXPECT_EQ(State().powers.at(power).stars, 1);
  EXPECT_EQ(State().powers.at(power).pp, 0);
  EXPECT_EQ(State().wallet, wallet);

  PlayAs(TestPlayer::kRich);
  ExpectRefused(kEvolve, {"PP3"});
}

}  // namespace
}  // namespace brisquel::server

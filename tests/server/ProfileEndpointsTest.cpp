/*
 * Checks choosing an avatar or skin, changing the name and claiming the rewards of level steps, by
 * sending requests and comparing the stored player. Steps are numbered from 0 and claimed in
 * order, and step n needs level 5 * (n + 1).
 */
#include "server/ServerTest.h"

namespace brisquel::server {
namespace {

constexpr char kAvatar[] = "avatar/selectPlayerAvatar";
constexpr char kSkin[] = "skins/selectClassicSkins";
constexpr char kRename[] = "player/changePlayerName";
constexpr char kStep[] = "levelRewards/getLevelStepRewards";

using ProfileEndpoints = ServerTest;

TEST_F(ProfileEndpoints, RefuseWhatIsNotOwnedPaidForOrReached) {
  const struct {
    const char* endpoint;
    const char* field;
    // The defaults are enough for a rename and for the level of every step, so a case is refused
    // for what it sends or overrides: 249 embers are one short, level 4 is one below step 0, level
    // 9 is one below step 1, and 19 is past the last step, 18.
    int embers = 250;
    int level = 100;
    int claimed = 0;
  } cases[] = {
      {kAvatar, "A2"},         {kAvatar, "SK0"},
      {kSkin, "SK1"},          {kSkin, ""},
      {kRename, "Zed", 249},   {kRename, "Z"},
      {kRename, "Two words"},  {kRename, "SixteenLetters16"},
      {kStep, "0", 0, 4},      {kStep, "1"},
      {kStep, "0", 0, 100, 1}, {kStep, "1", 0, 9, 1},
      {kStep, "-1"},           {kStep, "19", 0, 100, 19},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(&refused - cases);
    Edit([&](Player& player) {
      player.wallet["C01"] = refused.embers;
      player.status.experience.level = refused.level;
      player.claimedSteps[ladder::kStatusLevel] = refused.claimed;
    });
    ExpectRefused(refused.endpoint, {refused.field});
  }
}

TEST_F(ProfileEndpoints, ChargeForANameInEitherFormEveryTime) {
  Edit([](Player& player) { player.wallet["C01"] = 500; });
  EXPECT_EQ(SendFreeText(kRename, "Zed9").Code(), "");
  Accepted(kRename, {"Zed9"});
  EXPECT_EQ(State().status.name, "Zed9");
  EXPECT_EQ(Balance("C01"), 0);
}

TEST_F(ProfileEndpoints, PayEachLevelStepOnceAsTheTablesListIt) {
  PlayAs(TestPlayer::kRich);
  Edit([](Player& player) { player.status.experience.level = 95; });
  const Tables tables(_options.tablesFolder);
  // Read once and then raised along with the claims, so an extra payment at one step would show in
  // the later comparisons too.
  PlayerState expected = State();
  for (int claimed = 0; claimed < 19; ++claimed) {
    SCOPED_TRACE(claimed);
    const int level = 5 * (claimed + 1);
    for (const Row& reward : tables["statussteprewards"].Where({{"StepLevel", level}})) {
      expected.wallet[reward.Text("RewardCode")] += reward.Int("RewardValue");
    }
    expected.status.lives += level == 10 || level == 30 || level == 70;
    expected.status.lunchboxSlots += level == 25 || level == 60;

    Accepted(kStep, {std::to_string(claimed)});
    // The same claim again is answered as a success but must add nothing.
    Accepted(kStep, {std::to_string(claimed)});
    EXPECT_EQ(State().wallet, expected.wallet);
    EXPECT_EQ(State().status.lives, expected.status.lives);
    EXPECT_EQ(State().status.lunchboxSlots, expected.status.lunchboxSlots);
  }
}

}  // namespace
}  // namespace brisquel::server

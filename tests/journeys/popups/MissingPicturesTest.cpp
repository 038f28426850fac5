#include "driver/Journey.h"
#include "engine/render/Image.h"
#include "journeys/home/HomeSteps.h"
#include "journeys/levels/LevelJourney.h"

namespace brisquel {
namespace {

// A currency of a later version: the tables know it, but no bundle of this one has its picture.
constexpr char kUnknown[] = "C99";
// It is drawn as this lunchbox would be, so that names, rarities and unlock times are all found.
constexpr char kLikeLunchbox[] = "LB1";

// Gives the currency a table row, as a newer table would.
void PlantUnknownCurrency(Driver& game) {
  for (const char* table : {"info.currency", "info.currencylunchbox"}) {
    Json rows = Json::Parse(game.Get(table));
    rows.Set(kUnknown, rows[kLikeLunchbox]);
    game.Set(table, rows.Dump());
  }
}

// Each member named `field`, at any depth, now names the unknown currency.
Json Recoded(Json json, const std::string& field) {
  if (json.IsArray()) {
    Json items = Json::Array();
    for (const Json& item : json.Items()) items.Append(Recoded(item, field));
    return items;
  }
  if (!json.IsObject()) return json;
  for (const auto& [key, value] : json.Members()) {
    json.Set(key, key == field ? Json(kUnknown) : Recoded(value, field));
  }
  return json;
}

void Recode(Driver& game, const std::string& key, const std::string& field) {
  game.Set(key, Recoded(Json::Parse(game.Get(key)), field).Dump());
}

bool DrawsPicture(Driver& game, std::string_view image) {
  return game.Find(image)->Get<Image>()->IsEnabled();
}

struct Screen {
  const char* name;
  // Puts the unknown code where the screen reads it, and opens the screen.
  std::function<void(Journey&)> open;
  // The image that is left out, while the rest of the screen is drawn.
  const char* image;
};

void EnterShop(Driver& game) {
  game.GoToScene("MainMenu");
  game.Tap("ShopButton");
  game.WaitFor("ShopMenu");
  game.WaitUntilGone("LoadingLevelScreen");
  // The shop's first visit gives an avatar.
  if (game.IsShown("ProfileAvatarUnlocked")) game.Tap("ProfileAvatarUnlocked");
}

void EnterSupply(Driver& game) {
  game.GoToScene("OptionsMenu");
  game.Tap("OpenQuickMenuButton");
  game.Tap("ToSupply");
  game.WaitFor("SupplyController");
  game.WaitUntilGone("LoadingLevelScreen");
}

const Screen kScreens[] = {
    {"LoginBonusDays",
     [](Journey& game) {
       Recode(game, "info.dailyloginrewards", "currencyCode");
       // Home draws its login bonuses as it loads.
       game.GoToScene("OptionsMenu");
       game.GoToScene("MainMenu");
       OpenUtility(game, "Login");
     },
     "Tile1/Icon"},
    {"DailyTaskRewards",
     [](Journey& game) {
       Recode(game, "info.dailytaskrewards", "rewardCode");
       OpenUtility(game, "DailyTask");
     },
     "Step1/Icon"},
    {"ClaimedRewardPopup",
     [](Journey& game) {
       game.EditPlayer([](server::Player& player) { player.dailyTask.games = 1; });
       game.Restart();
       Recode(game, "info.dailytaskrewards", "rewardCode");
       OpenUtility(game, "DailyTask");
       game.Tap("Step1");
       game.WaitFor("ClaimRewardPanel");
       EXPECT_FALSE(DrawsPicture(game, "ClaimRewardPanel/Icon"));
       // The reward then has no picture to fly to the inventory.
       DismissReward(game);
     },
     "Step1/Icon"},
    {"OwnAvatar",
     [](Journey& game) {
       game.Set("player.avatars.set", "A99");
       game.GoToScene("StatusMenu");
       EXPECT_FALSE(DrawsPicture(game, "Avatar"));
     },
     "ProfileAvatar"},
    {"MerchantsPPButtonAndBuyPanel",
     [](Journey& game) {
       // The first visit brings the day's merchants.
       EnterShop(game);
       for (int merchant : {1, 2}) game.Set(fmt::format("shop.merchants.costCode.{}", merchant), kUnknown);
       EnterShop(game);
       game.ScrollTo("Merchant1/OfferButton");
       game.Tap("Merchant1/OfferButton");
       EXPECT_FALSE(DrawsPicture(game, "BuyPPPanel/PurchaseButton/Icon"));
     },
     "Merchant1/OfferButton/Cost/Icon"},
    {"SupplyRewards",
     [](Journey& game) {
       Recode(game, "info.shopbundlesrewards", "rewardCode");
       Recode(game, "info.shopoffersreward", "rewardCode");
       EnterSupply(game);
     },
     "BUML2/Rewards/Reward1/Icon"},
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

class MissingPicture : public testing::TestWithParam<Screen> {};

TEST_P(MissingPicture, LeavesOutOnlyThatPicture) {
  Journey game;
  PlantUnknownCurrency(game);
  GetParam().open(game);
  game.Run(1);
  EXPECT_FALSE(DrawsPicture(game, GetParam().image));
}

INSTANTIATE_TEST_SUITE_P(Screens, MissingPicture, testing::ValuesIn(kScreens),
                         [](const auto& screen) { return screen.param.name; });

// The lunchbox that a win brings, and the panel that offers to swap it.
TEST(MissingPicture, AWonLunchboxLeavesTheWinPanelItsButtons) {
  LevelJourney game(PlayerKind::Ready);
  PlantUnknownCurrency(game);
  game.Set("adventure.gameData.lunchbox", kUnknown);
  game.Win();
  EXPECT_FALSE(DrawsPicture(game, "Lunchbox"));

  game.GoToScene("MainMenu");
  game.AdvanceClock(std::chrono::days(1));
  game.Tap("InventoryButton");
  EXPECT_FALSE(DrawsPicture(game, "Lunchbox1/Icon"));
  game.Tap("Lunchbox1");
  game.WaitFor("LunchboxOpening");
  EXPECT_FALSE(DrawsPicture(game, "LunchboxOpening/Lunchbox"));
  game.Tap("LunchboxOpening/Start");
  game.Tap("LunchboxOpening/Close");
}

}  // namespace
}  // namespace brisquel

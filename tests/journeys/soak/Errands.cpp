#include "Errands.h"

#include <sstream>

#include "driver/Autoplay.h"
#include "driver/Newcomer.h"
#include "driver/Script.h"
#include "engine/base/Strings.h"
#include "server/player/Player.h"

namespace brisquel {
namespace {

using server::Player;

const std::string kLevels = "AdventureButton, World1/WorldButton, Act1, ";
const std::string kPlay = kLevels + "PlayButton, wait Gameplay, ";
const std::string kEndless = "EndlessNavigationButton, EndlessButton, ";
const std::string kStatus = "UtilityCenterButton, UtilityStatusButton, ";
const std::string kPower = "MyTeamButton, MyTeamPowerCard, InfoButton, ";
const std::string kItemShop = "ShopButton, ToItems, run 1, ";
const std::string kMerchants = "ShopButton, ToMerchants, run 1, ";
const std::string kSupply = "ShopButton, ShowSupplyButton, ";
const std::string kLunchboxPrize = "InventoryButton, LunchboxBarButton, Choice1, Claim, ";
const std::string kNextDay = "clock +86400, relaunch, StartButton";
const std::string kAd = "Confirm, CollectAdReward";
const std::string kFirstStart = "AcceptTermsButton, GuestSignInButton, ConfirmGuestButton, DownloadButton";
const std::string kBind = "scene OptionsMenu, AccountTab, BindGuestButton, AccountToffee";
constexpr char kScrolls[] = "C24";
constexpr int kClearedLevels = 10;

void DrainEnergy(Player& player) {
  player.energy = {.value = 0, .lastRefresh = player.Now(), .tank = 2};
}

void ReadyToEvolve(Player& player) {
  for (auto& [code, power] : player.powers) power = {.pp = 1000};
}

void FillLunchboxBar(Player& player) {
  player.lunchboxes.bar = 100;
}

// A won lunchbox finds no room, and a scroll swaps it for one of them.
void FillLunchboxSlots(Player& player) {
  player.wallet[kScrolls] = 1;
  for (auto& slot : player.lunchboxes.slots) slot = {"LB1", player.Now()};
}

// The first levels are cleared with every star, which opens the first gifts on the worlds screen and the acts screen.
void ClearFirstLevels(Player& player) {
  auto& scores = player.adventure.Scores(1, 0);
  scores.assign(kClearedLevels, {.stars = 3, .points = 100, .medals = 2});
  scores.emplace_back();
}

// Bought yesterday: today's day is waiting.
void OpenDrillerDay(Player& player) {
  player.supply.bundles["BUDR1"].purchasableFrom.reset();
  player.supply.timedBundles["BUDR1"] = {.nextClaim = player.Now(), .step = 2};
}

const Errand kErrands[] = {
    {"adventure/getAdventureActGiftRewards", "AdventureButton, World1/WorldButton, wait WorldActsMenu, StarGift0",
     ClearFirstLevels, PlayerKind::Ready},
    {"adventure/getAdventureBigGift", "AdventureButton, GiantGift0"},
    {"adventure/getAdventureWorldGiftRewards", "AdventureButton, StarGift0", ClearFirstLevels, PlayerKind::Ready},
    {"adventure/continueLostGame", kPlay + "lose, ContinueEmbers, InfoAlert/Confirm"},
    {"adventure/getAdventurePlayRewards", kPlay + "win"},
    {"adventure/getSkippedLevelRewards", kLevels + "SkipTicketsButton, MoreClearsButton, FastClearButton"},
    {"adventure/setAdventureGameLoss", kPlay + "lose, LoseGamePanel/Back"},
    {"adventure/setPopsLuckBoost", kLevels + "ShowBoostLuckPanelButton, BoostLuckEmbersButton"},
    {"adventure/replaceLunchbox", "level 1 1 2, win, Swap, LunchboxButton2, InfoAlert/Confirm", FillLunchboxSlots},
    {"adventure/startAdventurePlay", kLevels + "PlayButton"},
    {"adventure/useBoost", kLevels + "ShowBoostPanelButton, ActivateButton"},
    {"avatar/selectPlayerAvatar", kStatus + "ChangeAvatarButton, AvatarA2, ChangeAvatarPanel/Confirm"},
    {"crackle/crackleSummon", "CrackleButton, MultiCrackleButton, LuckyBoostPanel/CrackleButton"},
    {"crackle/dailyCrakleSummon", "CrackleButton, DailyCrackleButton, " + kAd},
    {"dailyLogin/getCurrentRewards", kNextDay + ", SpecialLoginBonusPanel/Close"},
    {"dailyTask/getDailyTaskRewards", "UtilityCenterButton, UtilityDailyTaskButton, Step1"},
    {"endless/getEndlessPlayRewards", kEndless + "PlayButton, lose"},
    {"endless/startEndlessPlay", kEndless + "PlayButton"},
    {"energy/energyRechargeCooldown", "clock +1900, " + kLevels + "PlayButton", DrainEnergy},
    {"energy/rechargeEnergyByPlayer", kLevels + "PlayButton, EmbersChoice, Confirm", DrainEnergy},
    {"home/getHomeEmbersAdRewards", "ShowEmbersAdPanelButton, WatchAd, CollectAdReward"},
    {"importTables/import", "relaunch, StartButton"},
    {"importTables/importByUser", "relaunch, StartButton"},
    {"importTables/importEndlessLeaderboards", kEndless + "LeaderboardButton"},
    {"importTables/importLeaderboards", kLevels + "LeaderboardsButton"},
    {"inventory/useItem", "InventoryButton, scroll-to ItemC17, ItemC17, Use, InfoAlert/Confirm"},
    {"levelRewards/getLevelStepRewards", kStatus + "FirstStep",
     [](Player& player) { player.status.experience.level = 25, player.claimedSteps.clear(); }},
    {"lunchBoxes/getLunchboxBarReward", kLunchboxPrize + "LBAlertEX1/Confirm", FillLunchboxBar},
    {"lunchBoxes/openLunchBox", "InventoryButton, Lunchbox1"},
    {"lunchBoxes/openLunchboxSpeedUp", "InventoryButton, Lunchbox2, InfoAlert/Confirm"},
    {"lunchBoxes/refreshLunchboxBarRewards",
     kLunchboxPrize + "Confirm, ClaimRewardPanel, restart, InventoryButton, LunchboxBarButton, Refresh, Confirm",
     FillLunchboxBar},
    {"mailBox/claimMail", "UtilityCenterButton, UtilityMailboxButton, Mail1, Claim", nullptr, PlayerKind::Ready},
    {"myTeam/evolvePower", kPower + "EvolutionStarsPanel, EvolveButton", ReadyToEvolve},
    {"myTeam/incrementPP", kPower + "IncrementPPButton, Item0, AddPPButton, PumpUpButton"},
    {"myTeam/savePowersTeam", "MyTeamButton, TeamPower1, TeamPower1, SaveTeamButton"},
    {"myTeam/transcendePower", kPower + "ClassStarsPanel, TranscendButton"},
    {"player/changePlayerName", kStatus + "ChangeNameButton, type Kernel, ChangeNamePanel/Confirm"},
    {"shop/buyBundle", kSupply + "scroll-to BULM1, BULM1/Buy"},
    {"shop/buyClassicSkin", "ShopButton, ToSkins, run 1, Skin2/Buy", [](Player& player) { player.GiveAvatar("A2"); },
     PlayerKind::Ready},
    {"shop/buyShopCurrency", "ShopButton, ToGolives, run 1, GolivesPack1/Buy"},
    {"shop/getShopAvatar", "ShopButton", nullptr, PlayerKind::Ready},
    {"shop/items/buyItemCapsule", kItemShop + "Capsule1, BuyItemPanel/PurchaseButton"},
    {"shop/items/getItemBarReward", kItemShop + "BarReward1"},
    {"shop/items/refreshItemsByPlayer", kItemShop + "Items/RefreshWithEmbersButton, InfoAlert/Confirm"},
    {"shop/items/refreshItemsByTime", "ShopButton"},
    {"shop/merchants/buyMerchantsPP", kMerchants + "Merchant1/OfferButton, BuyPPPanel/PurchaseButton"},
    {"shop/merchants/getDailyGift", "ShopButton, ShopGiftButton"},
    {"shop/merchants/getMerchantsBarPP", kMerchants + "MerchantsBarClaimButton"},
    {"shop/merchants/refreshMerchantsByPlayer", kMerchants + "Merchants/RefreshWithEmbersButton, InfoAlert/Confirm"},
    {"shop/merchants/refreshMerchantsByTime", "ShopButton"},
    {"shop/supply/buyOffer", kSupply + "OffersButton, scroll-to OFSL1, OFSL1/Buy"},
    {"shop/supply/getDrillerRewards", kSupply + "BUDR1/Buy", OpenDrillerDay},
    {"skins/selectClassicSkins", "ShowcaseNavigationButton, SelectSkinButton, SelectSkinPanel/Next, Select"},
    {"status/setPlayerDateChange", kNextDay},
    {"tutorial/evolvePower", "tutorial", nullptr, PlayerKind::New},
    {"tutorial/multiCrackle", "tutorial", nullptr, PlayerKind::New},
    {"tutorial/setPlayerName", "tutorial", nullptr, PlayerKind::New},
    {"user/bindGuestUser", kBind},
    {"user/guestSignIn", "relaunch, StartButton"},
    {"user/tokenSignin", kBind + ", wait SignOutButton, relaunch, StartButton"},
    {std::string_view(kDownload), kFirstStart, nullptr, PlayerKind::New},
};

}  // namespace

bool IsDownload(const Errand& errand) {
  return errand.endpoint == kDownload;
}

bool IsOfTheErrand(const Errand& errand, std::string_view url) {
  if (IsDownload(errand)) return url.find(kDownload) != url.npos;
  return url.find(fmt::format("/{}.php", errand.endpoint)) != url.npos;
}

std::span<const Errand> Errands() {
  return kErrands;
}

void PrepareForErrands(Player& player) {
  player.dailyTask.games = 7;
  player.capsules.bar = 100;
  player.merchants.bar = 100;
  player.lunchboxes.slots[0] = {"LB1", player.Now()};
  player.lunchboxes.slots[1] = {"LB1", player.Now() + 3600};
}

namespace {

void TakeSteps(Driver& game, const std::vector<std::string>& steps, const std::function<bool()>& isRequested) {
  for (const std::string& step : steps) {
    const bool isName = std::isupper(step.front());
    if (isName) game.WaitUntil([&] { return isRequested() || game.CanTap(step); }, step);
    if (isRequested()) return;

    if (isName) {
      game.Tap(step);
    } else if (step == "tutorial") {
      game.ArriveAtFirstScreen();
      PlayTutorial(game, {.until = isRequested});
    } else if (step == "win" || step == "lose") {
      Autoplay(game, {.missChance = step == "win" ? 0.0f : 1.0f, .until = isRequested});
    } else {
      std::istringstream line(step);
      RunScript(game, line);
    }
  }
}

}  // namespace

void RunErrand(Driver& game, const Errand& errand, const std::function<bool()>& isRequested) {
  TakeSteps(game, Split(errand.steps, ", "), isRequested);
  game.WaitUntil(isRequested, "the request");
}

std::string ApproachErrand(Driver& game, const Errand& errand) {
  std::vector<std::string> steps = Split(errand.steps, ", ");
  const std::string last = steps.back();
  steps.pop_back();
  TakeSteps(game, steps, [] { return false; });
  return last;
}

DriverOptions ErrandOptions(const Errand& errand) {
  return {.player = errand.player, .preparePlayer = [&errand](server::Player& player) {
            PrepareForErrands(player);
            if (errand.prepare) errand.prepare(player);
          }};
}

}  // namespace brisquel

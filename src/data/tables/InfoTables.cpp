/*
 * Turns the game's descriptive tables into save keys that hold JSON. Most tables become one key,
 * so OneKeyTables gives only their shapes, and InfoTables wraps each in Store under a key made
 * from the table's name. The tables that need several keys have full rules instead: Abilities
 * writes two keys, and StoreActGifts writes one for each world. Medals and OfferRewards are shapes
 * written as functions, because they depend on the order of the rows as well as on their codes.
 */
#include "core/save/GameSaveManager.h"
#include "data/tables/Rules.h"
#include "engine/base/Error.h"
#include "rules/Worlds.h"

namespace brisquel::tables {
namespace {

// How many numbered pairs of columns a gift row has, from RewardCode1 and RewardValue1 up to
// RewardCode4 and RewardValue4. A code column that is absent throws, so raising this needs the
// column in each table that uses Gifts.
constexpr int kRewardsPerGift = 4;

// Shared by several tables, so a change to the member names here changes the JSON of all of them.
Cell Reward() {
  return Record({{"rewardCode", "RewardCode"}, {"rewardValue", "RewardValue"}});
}

Cell Percents() {
  return Record({{"C02", "C02Increment"}, {"C03", "C03Increment"}, {"XP", "XPIncrement"}});
}

// Folds the numbered columns of one row into a list. An empty code means that the place is unused
// and is skipped, so the list has no gaps: with only codes 1 and 3 filled, it has two entries, and
// the third reward stands second. A reward's position therefore does not tell its column number.
// With no codes at all the list is empty.
Json NumberedRewards(const Json& row) {
  Json rewards = Json::Array();
  for (int number = 1; number <= kRewardsPerGift; ++number) {
    const std::string code = row[fmt::format("RewardCode{}", number)].Text();
    if (code.empty()) continue;
    rewards.Append(
        Json::Object({{"rewardCode", code}, {"rewardValue", row[fmt::format("RewardValue{}", number)].Text()}}));
  }
  return rewards;
}

// Used alone for the adventure worlds' rewards, and inside two more levels, world and difficulty,
// for the acts' rewards. A step that appears twice within its group throws.
Shape Gifts() {
  return By("Step", Record({{"giftRarity", "RewardGiftRarity"}, {"rewards", Cell(NumberedRewards)}}));
}

void StoreActGifts(const Rows& rows) {
  // Grouped in full first, so that a repeated step throws before any key is written.
  const Json gifts = By("World", By("Difficulty", Gifts()))(rows);
  // Goes by the worlds and difficulties that the rules know, not by those in the table. World 2 is
  // looked up as "W2", and its key holds one member for each difficulty code, in the rules' order.
  // A combination that the table lacks throws, and a world beyond kWorlds is ignored.
  for (int world = 1; world <= rules::kWorlds; ++world) {
    Json ofWorld = Json::Object();
    for (int difficulty = 0; difficulty < rules::kDifficulties; ++difficulty) {
      const std::string code = rules::DifficultyCode(difficulty);
      ofWorld.Set(code, gifts[fmt::format("W{}", world)][code]);
    }
    GameSaveManager::SaveJson(keys::kActGifts(world), ofWorld);
  }
}

// The decorations come out in the order of DecorationOrder, whatever the order of the rows. This
// takes two passes: the first keys whole rows by their order number and sorts them, and the second
// keys the sorted rows by code, which keeps their order. Rows numbered 2, 3, 1 come out as 1, 2,
// 3. The numbers must run from 1 without gaps or repeats: 1, 2, 4 throws for want of 3, and 1, 1,
// 2 throws for the repeat.
Json Medals(const Rows& rows) {
  // Hands the row on unchanged, so that the values of the sorted object can serve as rows again in
  // the second pass.
  const Cell wholeRow([](const Json& row) { return row; });
  const Rows ordered = InNumberOrder(By(Number("DecorationOrder"), wholeRow)(rows)).Items();
  return By("DecorationCode", Record({{"points", "DecorationPoints"},
                                      {"rarity", "DecorationRarity"},
                                      {"star1", "AmountStar1"},
                                      {"star2", "AmountStar2"},
                                      {"star3", "AmountStar3"},
                                      {"star4", "AmountStar4"},
                                      {"star5", "AmountStar5"}}))(ordered);
}

// Lists each offer's rewards in row order. By would quietly join rows of one offer that stand
// apart; going by runs lets this notice them.
Json OfferRewards(const Rows& rows) {
  Json offers = Json::Object();
  for (const Group& offer : Runs(rows, "OfferCode")) {
    // A code seen in an earlier run has come back: the rows A, A, B, A make the runs A, B, A, and
    // the third throws. Without this check, its rewards would replace those of the first run.
    if (offers.Has(offer.code)) throw Error("the rewards of the offer {} are not listed together", offer.code);
    offers.Set(offer.code, ListOf(Reward())(offer.rows));
  }
  return offers;
}

// One key lists each power's abilities, and another describes them. The columns' names all begin alike.
Rule Abilities(std::string_view lists, std::string_view descriptions, const std::string& column) {
  // With the column "PowerAbility", this reads PowerAbilityName, PowerAbilityDescr and
  // PowerAbilityClassNeeded, and the code comes from PowerAbilityCode.
  const Cell description =
      Record({{"name", column + "Name"}, {"description", column + "Descr"}, {"classNeeded", column + "ClassNeeded"}});
  // The rule keeps the two key names as views, so their text must outlive it. The callers pass
  // string literals, which do.
  return [=](const Rows& rows) {
    // Several powers may share an ability, so its code can repeat; the first row describes it.
    // Building this before the first save means that a missing column throws while neither key has
    // been written.
    const Json described = By(column + "Code", First(description))(rows);
    Store(keys::kInfo(lists), By("PowerCode", ListOf(column + "Code")))(rows);
    GameSaveManager::SaveJson(keys::kInfo(descriptions), described);
  };
}

// The tables that become the one key "info.<table>".
// clang-format off
std::map<std::string, Shape> OneKeyTables() {
  // Each By adds one level of nesting, from the outside in: an upgrade cost is found by type, then
  // step, then rarity. Where the innermost By ends in a column or a Record, a repeated code
  // throws; where it ends in ListOf, as for the bundles' rewards, the rows are gathered in a list.
  // Flags and numbers stay texts here.
  return {
      {"settings", By("SettingsCode", "SettingsValue")},
      {"statuslevelstep", By("StepLevel", "UpgradeStepCode")},
      {"statussteprewards", By("StepLevel", By("RewardOrder", Reward()))},
      {"homenews", By("NewsCode", Record({{"type", "NewsType"}, {"text", "NewsText"}}))},
      {"avatars", By("AvatarCode", Percents())},
      {"classicskins", By("SkinCode", Percents())},
      {"decorations", Medals},

      {"currencyrarity", By("CurrRarityCode", "CurrRarityName")},
      {"currency", By("CurrencyCode", Record({
          {"name", "CurrencyName"}, {"description", "CurrencyDescr"}, {"effects", "CurrencyEffects"},
          {"type", "CurrTypeCode"}, {"rarity", "CurrRarityCode"}, {"usable", "CurrencyUsableFlag"}}))},
      {"currencylunchbox", By("LunchboxCode", Record({
          {"rarity", "LunchboxRarity"}, {"unlockTime", "UnlockTime"}, {"barFillValue", "BarFillAmount"}}))},

      {"pops", By("PopsWorld", By("PopsCode", Record({{"name", "PopsName"}, {"rarity", "PopRarityCode"}})))},
      {"popsrarity", By("PopRarityCode", Record({
          {"rarityName", "PopRarityName"}, {"essenceValue", "PopEssencesAmount"},
          {"dropRate0", "PopDropRate0"}, {"dropRate1", "PopDropRate1"}, {"dropRate2", "PopDropRate2"},
          {"dropRate3", "PopDropRate3"}, {"dropRate4", "PopDropRate4"}, {"dropRate5", "PopDropRate5"}}))},

      {"powerclass", By("PowerClassCode", "PowerClassName")},
      {"powers", By("PowerCode", Record({
          {"rarity", "PowersRarity"}, {"element", "PowersElements"},
          {"avatar1", "ProfileAvatar1"}, {"avatar2", "ProfileAvatar2"},
          {"nameC1", "PowerNameC1"}, {"nameC2", "PowerNameC2"}, {"nameC3", "PowerNameC3"}}))},
      {"powersevolutions", By("PowerCode", By("PowerStars", Record({
          {"radius", "PowerRadius"}, {"duration", "PowerDuration"}, {"cooldown", "PowerCooldown"}})))},
      {"powersupgradecost", By("UpgradeType", By("UpgradeStep", By("PowerRarity", Record({
          {"currencyCode", "CurrencyCostCode"}, {"currencyValue", "CurrencyCostValue"},
          {"itemCode", "ItemCostCode"}, {"itemValue", "ItemCostValue"}, {"ppValue", "PPCostValue"}}))))},

      {"dailylogin", By("DailyLoginCode", Record({
          {"startDate", DateOf("StartDate")}, {"endDate", DateOf("EndDate")}, {"steps", "TotalSteps"},
          {"isServerDriven", "DayMandatoryFlag"}, {"currentServerStep", "CurrentActiveStep"},
          {"loginType", "LoginType"}, {"isActive", "ActiveFlag"}}))},
      {"dailyloginrewards", By("DailyLoginCode", By("LoginStep", Record({
          {"currencyCode", "CurrencyCode"}, {"currencyValue", "CurrencyValue"},
          {"isMailboxReward", "MailboxFlag"}, {"isAlterable", "AlterableFlag"}})))},
      {"dailytaskrewards", By("Step", Record({
          {"gamesNeeded", "GamesNeeded"}, {"rewardCode", "RewardCode"}, {"rewardValue", "RewardValue"}}))},

      {"shopoffers", By("OfferCode", Record({
          {"currencyCostCode", "OfferPriceCurr"}, {"currencyCostValue", "OfferPriceValue"}}))},
      {"shopoffersreward", OfferRewards},
      {"shopbundles", By("BundleCode", Record({
          {"bundleType", "BundleType"}, {"purchaseDaysDelta", "PurchaseDaysDelta"}, {"endDate", "EndDate"},
          {"steps", "Steps"}, {"maxPurchases", "MaxPurchases"}}))},
      {"shopbundlesrewards", By("BundleCode", By("Step", ListOf(Record({
          {"rewardCode", "RewardCode"}, {"rewardValue", "RewardValue"}, {"rewardType", "RewardType"}}))))},
      {"shopskins", By("SkinCode", Record({
          {"giftCurrencyCode", "SkinGiftCurr"}, {"giftCurrencyValue", "SkinGiftValue"}}))},

      {"adventurebigrewards", By("Step", Reward())},
      {"adventureworldsrewards", Gifts()},
  };
}
// clang-format on

}  // namespace

RulesByTable InfoTables() {
  RulesByTable rules = {
      {"powerabilities", Abilities("powerabilities", "abilities", "PowerAbility")},
      {"powerextra", Abilities("powerextra", "extra", "PowerExtra")},
      {"adventureactsrewards", StoreActGifts},
  };
  // Adding a table that needs only one key takes just a line in OneKeyTables. A name that also
  // stands above would lose its rule there to this one.
  for (const auto& [table, shape] : OneKeyTables()) rules[table] = Store(keys::kInfo(table), shape);
  return rules;
}

}  // namespace brisquel::tables

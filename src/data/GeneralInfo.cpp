/*
 * Answers questions about the static data by walking from a table's name through a code to one
 * field of the stored JSON. The helpers at the top pick the row, and the getters convert a field
 * of it. Single values sit in the settings table, some under keys composed from a code or a world.
 * Numbers become text before they serve as keys, since JSON objects are keyed by strings. Act
 * gifts and supply bundles go through FindObject, where an absent entry is an ordinary answer.
 */
#include "data/GeneralInfo.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "rules/Worlds.h"

namespace brisquel {
namespace {

Json Currency(std::string_view code) {
  return GeneralInfo::Table("currency")[code];
}

Json Lunchbox(std::string_view code) {
  return GeneralInfo::Table("currencylunchbox")[code];
}

Json ShowcasePop(int world, std::string_view code) {
  // World comes first, then code, so a pop's code has to be unique only within its world.
  return GeneralInfo::Table("pops")[std::to_string(world)][code];
}

Json PopRarity(int rarity) {
  return GeneralInfo::Table("popsrarity")[std::to_string(rarity)];
}

// Gives none for an absent entry, but throws for one of the wrong shape, such as a list, so that
// bad data is reported here with its code and not later in a caller.
std::optional<Json> FindObject(const Json& table, std::string_view code) {
  std::optional<Json> entry = table.Find(code);
  if (entry && !entry->IsObject()) throw Error("the table entry \"{}\" is no object", code);
  return entry;
}

}  // namespace

Json GeneralInfo::Table(std::string_view name) {
  // Asks the save on each call and keeps no copy here, so a lookup after an import reads the new
  // table.
  return GameSaveManager::LoadJson(keys::kInfo(name));
}

Json GeneralInfo::Setting(std::string_view code) {
  return Table("settings")[code];
}

int GeneralInfo::GetTotalWorlds() {
  return Setting("TotalWorlds").Int();
}

int GeneralInfo::GetTotalPowers() {
  return Setting("TotalPowers").Int();
}

std::string GeneralInfo::GetCurrencyName(std::string_view currencyCode) {
  return Currency(currencyCode)["name"].Text();
}

int GeneralInfo::GetCurrencyRarity(std::string_view currencyCode) {
  return Currency(currencyCode)["rarity"].Int();
}

GeneralInfo::CurrencyType GeneralInfo::GetCurrencyType(std::string_view currencyCode) {
  // The cast checks no range: the table's numbers have to follow the enum's order, from 0 for
  // CURRENCY to 3 for LUNCHBOX. Reordering the enum would change what stored data means.
  return static_cast<CurrencyType>(Currency(currencyCode)["type"].Int());
}

std::string GeneralInfo::GetItemDescription(std::string_view currencyCode) {
  return Currency(currencyCode)["description"].Text();
}

std::string GeneralInfo::GetItemEffects(std::string_view currencyCode) {
  return Currency(currencyCode)["effects"].Text();
}

bool GeneralInfo::GetUsableInInventoryInfo(std::string_view currencyCode) {
  return Currency(currencyCode)["usable"].Text() == kYes;
}

std::vector<std::string> GeneralInfo::GetSortedItemsList() {
  // The order is fixed in code, not read from a table, so a new item has to be added here to be
  // part of the list.
  return {"ML1", "ML2", "ML3", "ML4", "LB1", "LB2", "LB3", "LB4", "C07", "C08", "C09", "C15", "C22", "C23",
          "C16", "C17", "C18", "C19", "C20", "C24", "C10", "C11", "C12", "C21", "C13", "C14", "C25"};
}

int GeneralInfo::GetLunchboxRarity(std::string_view lunchboxCode) {
  return Lunchbox(lunchboxCode)["rarity"].Int();
}

int GeneralInfo::GetLunchboxUnlockHours(std::string_view lunchboxCode) {
  return Lunchbox(lunchboxCode)["unlockTime"].Int();
}

int GeneralInfo::GetLunchboxBarFillValue(std::string_view lunchboxCode) {
  return Lunchbox(lunchboxCode)["barFillValue"].Int();
}

std::vector<std::string> GeneralInfo::GetLunchboxDrops(std::string_view lunchboxCode) {
  // The code is the end of the setting's key: LB1 reads LunchboxLuckyDropLB1, whose text is cut at
  // the commas.
  return Split(Setting(fmt::format("LunchboxLuckyDrop{}", lunchboxCode)).Text(), ",");
}

std::string GeneralInfo::GetShowcasePopName(int world, std::string_view popCode) {
  return ShowcasePop(world, popCode)["name"].Text();
}

int GeneralInfo::GetShowcasePopRarity(int world, std::string_view popCode) {
  return ShowcasePop(world, popCode)["rarity"].Int();
}

std::string GeneralInfo::GetShowcaseRarityName(int popRarity) {
  return PopRarity(popRarity)["rarityName"].Text();
}

int GeneralInfo::GetPopEssences(int popRarity) {
  return PopRarity(popRarity)["essenceValue"].Int();
}

std::array<float, 4> GeneralInfo::GetShowcasePopsRates(int adStep) {
  // The rarity picks the row and the step the column: step 2 reads dropRate2 from rows 1 to 4.
  // Index 0 of the result therefore belongs to rarity 1.
  const auto rate = [adStep](int rarity) { return PopRarity(rarity)[fmt::format("dropRate{}", adStep)].Float(); };
  return {rate(1), rate(2), rate(3), rate(4)};
}

int GeneralInfo::GetLevelGolivesReward(int world) {
  return Setting(fmt::format("GolivesRewardWorld{}", world)).Int();
}

Json GeneralInfo::GetWorldsStarsGiftRewards() {
  return Table("adventureworldsrewards");
}

std::optional<Json> GeneralInfo::GetActsStarsGiftRewards(int world, int difficulty) {
  // Each world has its own save key for act gifts, and the difficulty's code picks the entry
  // within it.
  return FindObject(GameSaveManager::LoadJson(keys::kActGifts(world)), rules::DifficultyCode(difficulty));
}

GeneralInfo::GiantGift GeneralInfo::GetAdventureGiantGiftRewards(int step) {
  const Json gift = Table("adventurebigrewards")[std::to_string(step)];
  return {gift["rewardCode"].Text(), gift["rewardValue"].Int()};
}

std::optional<Json> GeneralInfo::GetSupplyBundleRewards(std::string_view supplyCode) {
  return FindObject(Table("shopbundlesrewards"), supplyCode);
}

bool GeneralInfo::GetAnimatedClassicSkinInfo(std::string_view skinCode) {
  return Setting("AnimatedClassicSkins").Text().find(skinCode) != std::string::npos;
}

}  // namespace brisquel

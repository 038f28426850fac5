#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace brisquel {

// Lookups in the imported static tables. One throws when its table, code or field is missing; none falls back to a
// default. They are cheap: a table is parsed once for each import.
class GeneralInfo {
 public:
  enum class CurrencyType { CURRENCY, ITEM, MYSTERY_LOOT, LUNCHBOX };
  enum CurrencyRarity { TASTY, EXCLUSIVE, PREMIUM };

  struct PowerStats {
    float radius;
    float duration;
    float cooldown;
  };
  struct Ability {
    std::string name;
    std::string description;
    int classNeeded;
  };
  struct UpgradeCost {
    std::string currencyCode;
    int currencyValue;
    std::string itemCode;
    int itemValue;
    int ppValue;
  };
  struct GiantGift {
    std::string rewardCode;
    int rewardValue;
  };

  static constexpr char kMainAbility[] = "MAIN";
  static constexpr char kExtraAbility[] = "EXTRA";

  // A whole table, such as "homenews", in the form that data/tables/InfoTables.cpp gives it.
  static Json Table(std::string_view name);
  static Json Setting(std::string_view code);
  static int GetTotalWorlds();
  static int GetTotalPowers();

  static std::string GetPowerName(std::string_view powerCode, int powerClass);
  static std::string GetPowerRarity(std::string_view powerCode);
  static std::string GetPowerElement(std::string_view powerCode);
  // Empty when the power brings no avatar.
  static std::string GetPowerProfileAvatar(std::string_view powerCode, bool maxed);
  static PowerStats GetPowerStats(std::string_view powerCode, int powerStars);
  static std::vector<std::string> GetPowerMainAbilities(std::string_view powerCode);
  static std::vector<std::string> GetPowerExtraAbilities(std::string_view powerCode);
  static std::optional<Ability> GetPowerAbilityDescription(std::string_view ability, std::string_view abilityType);
  static std::string GetPowerClassName(int powerClass);
  static std::string GetRadiusName(float powerRadius);
  // Of reaching that many stars, or that class.
  static UpgradeCost GetEvolutionCost(int stars);
  static UpgradeCost GetTranscendenceCost(int powerClass, std::string_view powerRarity);

  static std::string GetCurrencyName(std::string_view currencyCode);
  // A CurrencyRarity.
  static int GetCurrencyRarity(std::string_view currencyCode);
  static CurrencyType GetCurrencyType(std::string_view currencyCode);
  static std::string GetItemDescription(std::string_view currencyCode);
  // Parted by ";".
  static std::string GetItemEffects(std::string_view currencyCode);
  static bool GetUsableInInventoryInfo(std::string_view currencyCode);
  // In the inventory's order.
  static std::vector<std::string> GetSortedItemsList();

  static int GetLunchboxRarity(std::string_view lunchboxCode);
  static int GetLunchboxUnlockHours(std::string_view lunchboxCode);
  static int GetLunchboxBarFillValue(std::string_view lunchboxCode);
  static std::vector<std::string> GetLunchboxDrops(std::string_view lunchboxCode);

  // Rarity 0 is the ordinary pop; 1 to 4 are the showcase's.
  static std::string GetShowcasePopName(int world, std::string_view popCode);
  static int GetShowcasePopRarity(int world, std::string_view popCode);
  static std::string GetShowcaseRarityName(int popRarity);
  static int GetPopEssences(int popRarity);
  // Percents of the rarities 1 to 4. The step is 0 without the pops-luck boost.
  static std::array<float, 4> GetShowcasePopsRates(int adStep);

  static int GetLevelGolivesReward(int world);
  // Both are {step: {giftRarity, rewards: [{rewardCode, rewardValue}]}}.
  static Json GetWorldsStarsGiftRewards();
  static std::optional<Json> GetActsStarsGiftRewards(int world, int difficulty);
  static GiantGift GetAdventureGiantGiftRewards(int step);

  // {step: [{rewardCode, rewardValue, rewardType}]}
  static std::optional<Json> GetSupplyBundleRewards(std::string_view supplyCode);
  static bool GetAnimatedClassicSkinInfo(std::string_view skinCode);

  // Seeded texts. These never fail: a missing one reads as a placeholder.
  static std::string GetWorldName(int world);
  static std::string GetDifficultyName(int difficulty);
  static std::string GetLevelName(std::string_view levelCode);
  static std::string GetActName(int world, int act);
  static std::string GetClassicSkinName(std::string_view skinCode);
  static std::string GetPowerGameplayAlert(std::string_view powerCode);
};

}  // namespace brisquel

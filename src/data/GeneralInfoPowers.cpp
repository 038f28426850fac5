/*
 * Reads the powers' part of the static data. Power picks a row of the main table for names,
 * rarity, element and avatars, while stats, abilities and upgrade prices have tables of their own.
 * Both kinds of upgrade share one price table and go through Cost. An ability is described from
 * the table of its type, so a caller has to pass the type along with the ability.
 */
#include "data/GeneralInfo.h"
#include "engine/base/Error.h"

namespace brisquel {
namespace {

constexpr std::array kRadiusNames = {"IMPACT",        "VERY SHORT", "SHORT",     "MEDIUM",    "EXTENDED",
                                     "VERY EXTENDED", "VAST",       "VERY VAST", "UBER VAST", "FULL SCREEN"};
// The limit of IMPACT. Each further name adds half a unit: 3.0 for VERY SHORT, 3.5 for SHORT, up
// to 7.0 for the tenth.
constexpr float kFirstRadiusLimit = 2.5f;
constexpr float kRadiusStep = 0.5f;

Json Power(std::string_view code) {
  return GeneralInfo::Table("powers")[code];
}

std::vector<std::string> Texts(const Json& array) {
  std::vector<std::string> texts;
  for (const Json& item : array.Items()) texts.push_back(item.Text());
  return texts;
}

// Main and extra abilities are described in separate tables. Any other type throws, so that a
// wrong type is not mistaken for an ability without a description.
Json AbilitiesOfType(std::string_view type) {
  if (type == GeneralInfo::kMainAbility) return GeneralInfo::Table("abilities");
  if (type == GeneralInfo::kExtraAbility) return GeneralInfo::Table("extra");
  throw Error("no ability type \"{}\"", type);
}

// Walks type, step and rarity to one price: EVO, 3 and ALL read the entry "EVO", "3", "ALL". A
// blank code stays an empty text, while a blank amount becomes 0.
GeneralInfo::UpgradeCost Cost(std::string_view type, int step, std::string_view rarity) {
  const Json cost = GeneralInfo::Table("powersupgradecost")[type][std::to_string(step)][rarity];
  // What an upgrade does not ask for may be left blank.
  const auto amount = [&cost](std::string_view field) { return cost[field].Text().empty() ? 0 : cost[field].Int(); };
  return {cost["currencyCode"].Text(), amount("currencyValue"), cost["itemCode"].Text(), amount("itemValue"),
          amount("ppValue")};
}

}  // namespace

std::string GeneralInfo::GetPowerName(std::string_view powerCode, int powerClass) {
  // The class is part of the field's name: class 2 reads nameC2.
  return Power(powerCode)[fmt::format("nameC{}", powerClass)].Text();
}

std::string GeneralInfo::GetPowerRarity(std::string_view powerCode) {
  return Power(powerCode)["rarity"].Text();
}

std::string GeneralInfo::GetPowerElement(std::string_view powerCode) {
  return Power(powerCode)["element"].Text();
}

std::string GeneralInfo::GetPowerProfileAvatar(std::string_view powerCode, bool maxed) {
  return Power(powerCode)[maxed ? "avatar2" : "avatar1"].Text();
}

GeneralInfo::PowerStats GeneralInfo::GetPowerStats(std::string_view powerCode, int powerStars) {
  // The row of this star count holds the figures as they are returned; nothing is added to a base
  // value.
  const Json stats = Table("powersevolutions")[powerCode][std::to_string(powerStars)];
  return {stats["radius"].Float(), stats["duration"].Float(), stats["cooldown"].Float()};
}

std::vector<std::string> GeneralInfo::GetPowerMainAbilities(std::string_view powerCode) {
  return Texts(Table("powerabilities")[powerCode]);
}

std::vector<std::string> GeneralInfo::GetPowerExtraAbilities(std::string_view powerCode) {
  return Texts(Table("powerextra")[powerCode]);
}

std::optional<GeneralInfo::Ability> GeneralInfo::GetPowerAbilityDescription(std::string_view ability,
                                                                            std::string_view abilityType) {
  const std::optional<Json> entry = AbilitiesOfType(abilityType).Find(ability);
  // Only the ability itself may be absent. An entry that exists has to have all three fields.
  if (!entry) return std::nullopt;
  return Ability{(*entry)["name"].Text(), (*entry)["description"].Text(), (*entry)["classNeeded"].Int()};
}

std::string GeneralInfo::GetPowerClassName(int powerClass) {
  return Table("powerclass")[fmt::format("C{}", powerClass)].Text();
}

std::string GeneralInfo::GetRadiusName(float powerRadius) {
  float limit = kFirstRadiusLimit;
  for (const char* name : kRadiusNames) {
    // The first limit above the radius wins, and a radius equal to a limit takes the next name:
    // 2.5 is VERY SHORT and 3.2 is SHORT. Steps of 0.5 are exact in a float, so the limits do not
    // drift.
    if (powerRadius < limit) return name;
    limit += kRadiusStep;
  }
  // Reached from 7.0 upwards. The loop's last name is the same one, so FULL SCREEN in effect
  // begins at 6.5.
  return kRadiusNames.back();
}

GeneralInfo::UpgradeCost GeneralInfo::GetEvolutionCost(int stars) {
  // Evolution prices do not vary with rarity and are filed under ALL, unlike those of
  // transcendence.
  return Cost("EVO", stars, "ALL");
}

GeneralInfo::UpgradeCost GeneralInfo::GetTranscendenceCost(int powerClass, std::string_view powerRarity) {
  return Cost("TRA", powerClass, powerRarity);
}

}  // namespace brisquel

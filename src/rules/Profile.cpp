/*
 * Holds the fixed table of level-step rewards, which a small helper fills so that each row names
 * only what varies. The table is built on the first call and then shared by all callers through a
 * const reference to the one static array.
 */
#include "rules/Profile.h"

#include "rules/Currencies.h"

namespace brisquel::rules {
namespace {

using namespace currency;
using enum StepRarity;

// Puts Embers first and Golives second in each step; the two items follow in the order given.
LevelStep Step(StepRarity rarity, int embers, int golives, const Reward& first, const Reward& second) {
  return {rarity, {{{kEmbers, embers}, {kGolives, golives}, first, second}}};
}

}  // namespace

const std::array<LevelStep, kLevelSteps>& LevelSteps() {
  // Row 0, for no steps claimed, belongs to level 5, and row 19 to level 100. Rows go by position,
  // so moving one changes what a player with that many claims gets next. Plain steps pay 280
  // Embers, the others 560.
  static const std::array<LevelStep, kLevelSteps> steps{
      Step(Plain, 280, 45'000, {kEnergyRefill, 1}, {kEssencesBoost, 1}),
      Step(Life, 560, 200'000, {kSmallEssenceChest, 1}, {kSkipTicket, 6}),
      Step(Plain, 280, 45'000, {kEnergyRefill, 2}, {kReplacementScroll, 1}),
      Step(Plain, 280, 45'000, {kSmallEssenceChest, 1}, {kSkipTicket, 6}),
      Step(LunchboxSlot, 560, 200'000, {kXpBoost, 1}, {kClass2Scroll, 1}),
      Step(Life, 560, 45'000, {kSpInfusion, 200}, {kOpInfusion, 10}),
      Step(Plain, 280, 45'000, {kHardSkipTicket, 6}, {kReplacementScroll, 1}),
      Step(Plain, 280, 45'000, {kExtraLife, 2}, {kSkipTicket, 6}),
      Step(Plain, 280, 45'000, {kHolk, 1}, {kEssencesBoost, 1}),
      Step(Plain, 280, 200'000, {kClass2Scroll, 1}, {kHolk, 1}),
      Step(Plain, 280, 45'000, {kExtraLife, 1}, {kMediumEssenceChest, 1}),
      Step(LunchboxSlot, 560, 45'000, {kEssencesBoost, 3}, {kReplacementScroll, 1}),
      Step(Plain, 280, 45'000, {kEnergyRefill, 3}, {kSpInfusion, 200}),
      Step(Life, 560, 45'000, {kXpBoost, 3}, {kHardSkipTicket, 6}),
      Step(Plain, 280, 45'000, {kXpBoost, 3}, {kClass2Scroll, 1}),
      Step(Plain, 280, 45'000, {kXpBoost, 3}, {kOpInfusion, 100}),
      Step(Plain, 280, 45'000, {kXpBoost, 3}, {kMediumEssenceChest, 1}),
      Step(Plain, 280, 45'000, {kXpBoost, 5}, {kExtraLife, 2}),
      Step(Plain, 280, 45'000, {kXpBoost, 5}, {kLargeEssenceChest, 1}),
      Step(Life, 560, 200'000, {kXpBoost, 6}, {kOpInfusion, 100}),
  };
  return steps;
}

}  // namespace brisquel::rules

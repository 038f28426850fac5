/*
 * Carries out the changes to a player's state that endpoints share, checking codes against the
 * static tables and amounts against what the player has. Rewards pass through GiveTyped to the
 * method for their type, and power points may in turn give infusions through Give. The changes are
 * made in memory only; nothing here stores them.
 */
#include "server/player/Player.h"

#include <algorithm>

#include "rules/Balances.h"
#include "rules/PercentBonus.h"
#include "server/Refusal.h"

namespace brisquel::server {
namespace {

void AddTo(Collection& collection, const Table& catalogue, const std::string& code) {
  // An empty code must return before the lookup, which is there only to refuse codes that the
  // catalogue lacks.
  if (code.empty() || collection.Owns(code)) return;
  catalogue.Get(code);
  collection.owned.push_back(code);
}

int SumOver(const Collection& collection, const Table& catalogue, const std::string& column) {
  int sum = 0;
  for (const std::string& code : collection.owned) sum += catalogue.Get(code).Int(column);
  return sum;
}

}  // namespace

bool Collection::Owns(const std::string& code) const {
  return std::ranges::find(owned, code) != owned.end();
}

int Player::Balance(const std::string& currency) const {
  return ValueOf(wallet, currency);
}

void Player::Give(const std::string& currency, int amount) {
  // Looked up only to refuse an unknown currency; the row is not used.
  _tables["currency"].Get(currency);
  Require(amount >= 0, "negative amount");
  Require(rules::FitsBalance(Balance(currency), amount), "the balance would pass the largest amount");
  wallet[currency] = Balance(currency) + amount;
}

void Player::Spend(const std::string& currency, int64_t amount) {
  Require(amount >= 0, "negative amount");
  Require(Balance(currency) >= amount, "not enough funds");
  // Spending 0 adds no wallet entry for a currency the player never had. The cast loses nothing,
  // as the amount is at most an int balance.
  if (amount > 0) wallet[currency] -= static_cast<int>(amount);
}

void Player::GiveTyped(const Row& reward) {
  const std::string& type = reward.Text("RewardType");
  const std::string& code = reward.Text("RewardCode");
  if (type == "CURRENCY") return Give(code, reward.Int("RewardValue"));
  if (type == "AVATAR") return GiveAvatar(code);
  if (type == "SKIN") return GiveSkin(code);
  Require(type == "POWER_PP", "unknown reward type");
  // The avatar comes only with points that make the power newly owned, not with later ones.
  if (AddPP(code, reward.Int("RewardValue"))) GiveFirstAvatarOf(code);
}

int Player::BonusPercent(const std::string& currency) const {
  using namespace rules::currency;
  if (currency != kGolives && currency != kEssences && currency != kXp) return 0;
  // The column is named after the currency code. Percentages are added, not compounded: an avatar
  // with 5 and a skin with 10 give 15.
  const std::string column = currency + "Increment";
  return SumOver(avatars, _tables["avatars"], column) + SumOver(skins, _tables["classicskins"], column);
}

int Player::Raised(const std::string& currency, float amount) const {
  return rules::WithPercentBonus(amount, BonusPercent(currency));
}

void Player::GiveAvatar(const std::string& code) {
  AddTo(avatars, _tables["avatars"], code);
}

void Player::GiveSkin(const std::string& code) {
  AddTo(skins, _tables["classicskins"], code);
}

bool Player::OwnsPower(const std::string& code) const {
  const Power power = ValueOf(powers, code);
  return rules::IsPowerOwned(power.stars, power.pp);
}

Power& Player::OwnedPower(const std::string& code) {
  // Refused before the lookup below, which would otherwise insert an entry for a missing code.
  Require(OwnsPower(code), "power not owned");
  return powers[code];
}

const std::string& Player::PowerRarity(const std::string& code) const {
  return _tables["powers"].Get(code).Text("PowersRarity");
}

bool Player::AddPP(const std::string& code, int value) {
  // Read before the points are added, since they may be what makes the power owned.
  const bool isNew = !OwnsPower(code);
  const rules::PpGain gain = rules::AddPP(PowerRarity(code), ValueOf(powers, code).stars, value);
  Power& power = powers[code];
  Require(value > 0 && rules::FitsBalance(power.pp, gain.pp), "PP out of range");
  power.pp += gain.pp;
  if (gain.infusions) Give(gain.infusions->code, gain.infusions->amount);
  return isNew;
}

void Player::GiveFirstAvatarOf(const std::string& power) {
  GiveAvatar(_tables["powers"].Get(power).Text("ProfileAvatar1"));
}

void Player::GiveEnergy(int points) {
  SettleEnergy();
  energy = rules::AddEnergy(energy, points, _now);
}

void Player::SpendEnergy(int points) {
  SettleEnergy();
  // A negative cost is refused because the sign is flipped below, where it would add energy.
  Require(points >= 0 && energy.value >= points, "not enough energy");
  energy = rules::AddEnergy(energy, -points, _now);
}

int Player::DailyLeft(const std::string& action) const {
  return ValueOf(dailies, action);
}

void Player::UseDaily(const std::string& action) {
  // An action missing from the map has 0 left and is refused, so the count does not drop below 0.
  Require(DailyLeft(action) > 0, "none left today");
  --dailies[action];
}

int Player::ClaimedSteps(const std::string& ladder) const {
  return ValueOf(claimedSteps, ladder);
}

void Player::ClaimStep(const std::string& ladder, int claimedBefore) {
  // With 2 steps claimed the request must say 2, and the count becomes 3; the same request sent
  // again is then refused.
  Require(claimedBefore == ClaimedSteps(ladder), "not the next step");
  ++claimedSteps[ladder];
}

void Player::AddDecorations(const Rows& medals, const rules::result_bounds::MostOfPlay& most) {
  std::set<std::string> seen;
  for (const Row& medal : medals) {
    const std::string& code = _tables["decorations"].Get(medal.Text("DecorationCode")).Text("DecorationCode");
    // The bound below holds for one row, so a medal split over several rows could pass it.
    Require(seen.insert(code).second, "a medal is listed twice");
    decorations[code] += medal.Int("DecorationValue", 0, rules::result_bounds::IntBound(MostTimesWon(code, most)));
  }
}

LevelScore* Player::FindScore(LevelId level) {
  auto& scores = adventure.Scores(level.world, level.difficulty);
  // With 5 open levels, level 3 gives index 2, while 0 and 6 give null. The pointer goes stale
  // once a level is added to this list, which may move the scores. A world or difficulty out of
  // range throws in Scores() instead.
  return level.level >= 1 && level.level <= std::ssize(scores) ? &scores[level.level - 1] : nullptr;
}

}  // namespace brisquel::server

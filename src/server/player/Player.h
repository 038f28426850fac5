#pragma once

#include "rules/Counters.h"
#include "rules/ResultBounds.h"
#include "server/data/Tables.h"
#include "server/player/PlayerId.h"
#include "server/player/PlayerState.h"

namespace brisquel::server {

namespace daily = rules::daily;
namespace ladder = rules::ladder;

// A player's state at one moment, with the changes that many endpoints share.
// An unknown code, a short balance or a step out of order refuses the request.
class Player : public PlayerState {
 public:
  Player(PlayerState state, PlayerId id, const Tables& tables, int64_t now)
      : PlayerState(std::move(state)), _id(id), _tables(tables), _now(now) {}

  PlayerId Id() const { return _id; }
  const Tables& StaticTables() const { return _tables; }
  int64_t Now() const { return _now; }

  int Balance(const std::string& currency) const;
  void Give(const std::string& currency, int amount);
  void GiveRaised(const std::string& currency, int amount) { Give(currency, Raised(currency, amount)); }
  void Spend(const std::string& currency, int64_t amount);
  // By the columns RewardCode and RewardValue, and RewardType (CURRENCY, AVATAR, SKIN or POWER_PP).
  void GiveTyped(const Row& reward);

  // The sum over the owned avatars and skins: 0 for all but Golives, Essences and XP.
  int BonusPercent(const std::string& currency) const;
  int Raised(const std::string& currency, float amount) const;
  void AddXp(int xp) { status.experience = rules::AddXp(status.experience, xp); }

  // Nothing happens for a code that is empty or owned already.
  void GiveAvatar(const std::string& code);
  void GiveSkin(const std::string& code);

  bool OwnsPower(const std::string& code) const;
  Power& OwnedPower(const std::string& code);
  const std::string& PowerRarity(const std::string& code) const;
  // Gives infusions instead at five stars. Returns whether the power is new.
  bool AddPP(const std::string& code, int value);
  void GiveFirstAvatarOf(const std::string& power);

  // Each settles the meter first.
  void SettleEnergy() { energy = rules::SettleEnergy(energy, _now); }
  void GiveEnergy(int points);
  void SpendEnergy(int points);

  int DailyLeft(const std::string& action) const;
  void UseDaily(const std::string& action);

  int ClaimedSteps(const std::string& ladder) const;
  // The game names a step by the number claimed before it.
  void ClaimStep(const std::string& ladder, int claimedBefore);

  // The medals of a play's result: rows of DecorationCode and DecorationValue, each medal once.
  void AddDecorations(const Rows& medals, const rules::result_bounds::MostOfPlay& most);

  // Null while the level is locked.
  LevelScore* FindScore(LevelId level);

 private:
  PlayerId _id;
  const Tables& _tables;
  int64_t _now;
};

// The value under a key, or the default value when the map has none.
template <typename Value>
Value ValueOf(const std::map<std::string, Value>& map, const std::string& key) {
  const auto found = map.find(key);
  return found == map.end() ? Value() : found->second;
}

}  // namespace brisquel::server

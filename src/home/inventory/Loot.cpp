/*
 * Tells which items hold loot, turns a server reply into rewards and adds them to the wallet.
 * Parsing and granting are separate steps, so a caller can reject a bad reply before any balance
 * moves.
 */
#include "home/inventory/Loot.h"

#include "core/game/GameManagerScript.h"
#include "data/GeneralInfo.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace brisquel {

bool HoldsLoot(std::string_view itemCode) {
  using enum GeneralInfo::CurrencyType;
  const auto type = GeneralInfo::GetCurrencyType(itemCode);
  return type == MYSTERY_LOOT || type == LUNCHBOX;
}

std::vector<rules::Reward> ParseRewardsJson(std::string_view data) {
  const Json list = Json::Parse(data);
  if (!list.IsArray()) throw Error("the rewards are no list");
  std::vector<rules::Reward> rewards;
  for (const Json& group : list.Items()) {
    if (!group.IsObject()) throw Error("a reward is no object");
    // One object may carry several codes, and a code repeated in a later object stays a separate
    // reward.
    for (const auto& [code, amount] : group.Members()) {
      if (!GeneralInfo::Table("currency").Has(code)) throw Error("unknown reward {}", code);
      rewards.push_back({code, ParseInt(amount.Text())});
    }
  }
  return rewards;
}

void GrantLoot(const std::vector<rules::Reward>& rewards) {
  for (const auto& [code, amount] : rewards) {
    // GetIncrementedValue gives the raised amount to add, not a new balance.
    GameManagerScript::UpdateCurrency(code, GameManagerScript::GetIncrementedValue(code, amount));
  }
}

}  // namespace brisquel

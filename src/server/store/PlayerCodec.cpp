/*
 * Turns a player's state into JSON text and back. Each STORED line generates a to_json and
 * from_json pair, which the JSON library finds through the namespace of the type, so each line
 * stands in the namespace where its type lives. Encoding and decoding then start at PlayerState
 * and work down through the nested types. Since a field's name is also its key, renaming a field
 * leaves the value in older documents unread.
 */
#include "server/store/PlayerCodec.h"

#include <nlohmann/json.hpp>

// An empty optional is stored as null, and null reads back as empty. That differs from a missing
// key, which leaves the field's default: for purchasableFrom, null means none, while a missing key
// gives 0.
template <typename Value>
struct nlohmann::adl_serializer<std::optional<Value>> {
  static void to_json(json& stored, const std::optional<Value>& value) { stored = value ? json(*value) : json(); }
  static void from_json(const json& stored, std::optional<Value>& value) {
    value = stored.is_null() ? std::optional<Value>() : stored.get<Value>();
  }
};

// For the field bar this looks up the key "bar" and writes object.bar only when it is there. Keys
// in the document that no field asks for are ignored.
#define READ_IF_PRESENT(field) \
  if (const auto found = stored.find(#field); found != stored.end()) found->get_to(object.field);
#define WRITE(field) stored[#field] = object.field;

// Stores the fields under their names. The binding does not compile unless every field is listed.
#define STORED(Type, ...)                                                              \
  [[maybe_unused]] static void to_json(nlohmann::json& stored, const Type& object) {   \
    [[maybe_unused]] const auto& [__VA_ARGS__] = object;                               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WRITE, __VA_ARGS__))                      \
  }                                                                                    \
  [[maybe_unused]] static void from_json(const nlohmann::json& stored, Type& object) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_IF_PRESENT, __VA_ARGS__))            \
  }

namespace brisquel::rules {

// A type has to be listed before the types that hold it, because the library looks for its
// conversions while the holder's are being compiled. Reward, for example, comes before Capsule,
// and Capsule before Capsules.
STORED(Energy, value, lastRefresh, tank, tankCap)
STORED(Experience, level, xpMissing)
STORED(LevelId, world, difficulty, level)
STORED(Reward, code, amount)
STORED(BannerState, bar, holkDoubleRate, crystalAvailable)

}  // namespace brisquel::rules

namespace brisquel::server {

// The order of the fields within a line does not affect the result, since reading and writing go
// through object.field. The structured binding only checks that their number is right.
STORED(LevelScore, stars, points, medals)
STORED(OpenPlay, level, started, boosts, lunchbox, popsCount, showcasePops, continued)
STORED(Adventure, scores, luckStep, luckBoosted, activeBoosts, boostActivations, play, pendingLunchbox)
STORED(GameplayStats, playTime, bestScore, bestStreak, totalWins, totalTriggers, totalIntimidations)
STORED(Endless, bestScore, bestPopsCount, bestStreak, bestTime, runStarted)
STORED(PopCount, total, monthly)

STORED(LoginBonus, step, nextLogin, claimed)
STORED(DailyTask, games, step, daysCompleted)
STORED(LunchboxSlot, code, unlockDate)
STORED(Lunchboxes, slots, bar, claimedBarRewards)
STORED(Mail, code, expires)

STORED(Capsule, reward, cost, bonus, barFill, sold, soldUntil)
STORED(Capsules, shelves, bar, nextRefresh)
STORED(MerchantOffer, power, pp, cost, barFill, lucky, sold)
STORED(Merchants, offers, bar, nextRefresh)
STORED(SupplyBundle, purchasableFrom, step, timesPurchased)
STORED(TimedBundle, nextClaim, step)
STORED(Supply, bundles, timedBundles, soldOffers)
STORED(Crackle, dailyAvailable, banner)

STORED(Status, name, experience, lives, lunchboxSlots, totalLogins, nextDateChange)
STORED(Collection, owned, selected)
STORED(Power, stars, powerClass, pp)
STORED(LastClaim, request, reply)
STORED(RecentRequest, id, request, reply)
STORED(PlayerState, status, tutorialStep, wallet, avatars, skins, powers, team, energy, embersRefreshesLeft, adventure,
       endless, stats, decorations, pops, dailies, claimedSteps, loginBonuses, dailyTask, lunchboxes, mails, capsules,
       merchants, supply, crackle, lastClaim, recentRequests)

std::string EncodePlayer(const PlayerState& state) {
  // Throws if a string in the state is not valid UTF-8.
  return nlohmann::json(state).dump();
}

PlayerState DecodePlayer(const std::string& document) {
  // Throws on text that is not JSON, and on a value whose type does not fit its field.
  return nlohmann::json::parse(document).get<PlayerState>();
}

}  // namespace brisquel::server

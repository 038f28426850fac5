/*
 * Puts a player into a prepared state for testing by writing to its fields directly.
 * BecomeTestPlayer finishes the tutorial for both kinds, and for kRich goes on to fill the wallet,
 * collections and scores from the static tables.
 */
#include "server/player/TestPlayer.h"

#include "server/player/Player.h"

namespace brisquel::server {
namespace {

constexpr char kTutorialPower[] = "PP3";
constexpr Power kEvolvedOnce{.stars = 1};
constexpr LevelScore kCleared{.stars = 3, .points = 100, .medals = 1};
constexpr PopCount kCollected{.total = 5, .monthly = 5};
constexpr int kPlentyOfMoney = 1'000'000;
constexpr int kPlentyOfInfusions = 20'000;
constexpr int kPlentyOfItems = 50;

// The two infusions are matched by code first, so their CurrTypeCode plays no part. For the rest,
// type 0 gets the money amount and other types the item amount.
int PlentyOf(const Row& currency) {
  const std::string& code = currency.Text("CurrencyCode");
  if (code == rules::currency::kSpInfusion || code == rules::currency::kOpInfusion) return kPlentyOfInfusions;
  return currency.Int("CurrTypeCode") == 0 ? kPlentyOfMoney : kPlentyOfItems;
}

void FinishTutorial(Player& player) {
  player.tutorialStep = kTutorialFinished;
  player.status.name = "Tester";
  player.powers[kTutorialPower] = kEvolvedOnce;
  player.team = {kTutorialPower, "", ""};
  // Uses the player's own next date change, which must be set by now. The whole entry is replaced,
  // so its step falls back to the default. Only bonuses already in the map are touched.
  for (auto& [code, bonus] : player.loginBonuses) bonus = {.nextLogin = player.status.nextDateChange, .claimed = true};
}

void GiveEverything(Player& player) {
  const Tables& tables = player.StaticTables();
  // Sets the balance instead of adding to it, so an earlier amount is lost.
  for (const Row& row : tables["currency"].All()) player.wallet[row.Text("CurrencyCode")] = PlentyOf(row);
  for (const Row& row : tables["powers"].All()) player.powers[row.Text("PowerCode")] = kEvolvedOnce;
  for (const Row& row : tables["avatars"].All()) player.GiveAvatar(row.Text("AvatarCode"));
  for (const Row& row : tables["classicskins"].All()) player.GiveSkin(row.Text("SkinCode"));
  for (const Row& row : tables["pops"].All()) player.pops[row.Text("PopsCode")] = kCollected;
  for (auto& world : player.adventure.scores) {
    // Also gives each list its full length of kLevelsPerWorld, whatever it held before.
    for (auto& scores : world) scores.assign(kLevelsPerWorld, kCleared);
  }
}

}  // namespace

void BecomeTestPlayer(Player& player, TestPlayer kind) {
  FinishTutorial(player);
  if (kind == TestPlayer::kRich) GiveEverything(player);
}

}  // namespace brisquel::server

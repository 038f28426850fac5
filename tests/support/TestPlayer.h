#pragma once

#include <string>

#include "server/player/Player.h"

namespace brisquel::server {

// Both have claimed today's login bonuses, so that no panel covers the home screen.
enum class TestPlayer {
  kReady,  // Has finished the tutorial: named "Tester", with PP3 at one star in the team.
  kRich,   // Also has three stars on every level, every power at one star, all avatars, skins and pops, and many items.
};

namespace test_player {

inline constexpr char kTutorialPower[] = "PP3";
inline constexpr Power kEvolvedOnce{.stars = 1};
inline constexpr LevelScore kCleared{.stars = 3, .points = 100, .medals = 1};
inline constexpr PopCount kCollected{.total = 5, .monthly = 5};
inline constexpr int kPlentyOfMoney = 1'000'000;
inline constexpr int kPlentyOfInfusions = 20'000;
inline constexpr int kPlentyOfItems = 50;

inline int PlentyOf(const Row& currency) {
  const std::string& code = currency.Text("CurrencyCode");
  if (code == rules::currency::kSpInfusion || code == rules::currency::kOpInfusion) return kPlentyOfInfusions;
  return currency.Int("CurrTypeCode") == 0 ? kPlentyOfMoney : kPlentyOfItems;
}

inline void FinishTutorial(Player& player) {
  player.tutorialStep = kTutorialFinished;
  player.status.name = "Tester";
  player.powers[kTutorialPower] = kEvolvedOnce;
  player.team = {kTutorialPower, "", ""};
  for (auto& [code, bonus] : player.loginBonuses) bonus = {.nextLogin = player.status.nextDateChange, .claimed = true};
}

inline void GiveEverything(Player& player) {
  const Tables& tables = player.StaticTables();
  for (const Row& row : tables["currency"].All()) player.wallet[row.Text("CurrencyCode")] = PlentyOf(row);
  for (const Row& row : tables["powers"].All()) player.powers[row.Text("PowerCode")] = kEvolvedOnce;
  for (const Row& row : tables["avatars"].All()) player.GiveAvatar(row.Text("AvatarCode"));
  for (const Row& row : tables["classicskins"].All()) player.GiveSkin(row.Text("SkinCode"));
  for (const Row& row : tables["pops"].All()) player.pops[row.Text("PopsCode")] = kCollected;
  for (auto& world : player.adventure.scores) {
    for (auto& scores : world) scores.assign(kLevelsPerWorld, kCleared);
  }
}

}  // namespace test_player

inline void BecomeTestPlayer(Player& player, TestPlayer kind) {
  test_player::FinishTutorial(player);
  if (kind == TestPlayer::kRich) test_player::GiveEverything(player);
}

// A new guest made into the given kind, on a Server or a Backend. Returns the guest id.
template <class Host>
std::string MakeTestPlayer(Host& host, TestPlayer kind) {
  const std::string guestId = host.MakeGuest();
  host.EditPlayer(guestId, [kind](Player& player) { BecomeTestPlayer(player, kind); });
  return guestId;
}

}  // namespace brisquel::server

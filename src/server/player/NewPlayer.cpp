/*
 * Builds a new player in memory from the starting tables and random shop stock, runs the first day
 * over it, and saves it last, so that the stored state holds all of this.
 */
#include "server/player/NewPlayer.h"

#include "server/player/NewDay.h"
#include "server/player/ShopStock.h"

namespace brisquel::server {
namespace {

constexpr char kFirstAvatar[] = "A1";
constexpr char kFirstSkin[] = "SK0";

}  // namespace

PlayerId CreatePlayer(Services& services, int64_t now) {
  const Tables& tables = services.tables;
  Player player({}, services.store.AddPlayer(), tables, now);
  player.avatars = {{kFirstAvatar}, kFirstAvatar};
  player.skins = {{kFirstSkin}, kFirstSkin};
  // One default score opens level 1; every other list stays empty and so locked.
  player.adventure.Scores(1, 0).emplace_back();
  player.SettleEnergy();
  for (const Row& row : tables["startingwallet"].All()) player.Give(row.Text("CurrencyCode"), row.Int("CurrencyValue"));
  for (const char* currency : kCapsuleCurrencies) {
    player.capsules.shelves[currency] = RollShelf(tables, services.random, currency);
  }
  player.merchants.offers = RollMerchants(tables, services.random);
  // Raises totalLogins from 0 to 1, so mail for the first login is delivered here.
  BeginNewDay(player);
  services.store.Save(player);
  return player.Id();
}

}  // namespace brisquel::server

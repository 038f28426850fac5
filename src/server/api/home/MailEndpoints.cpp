/*
 * Pays out one mail: finds it by code among the player's mails, removes it and gives every reward
 * row listed for it.
 */
#include <algorithm>
#include <limits>

#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

void ClaimMail(Call& call) {
  const int code = call.Int(0, 0, std::numeric_limits<int>::max());
  const auto mail = std::ranges::find(call.player.mails, code, &Mail::code);
  // The found check must come first, as the end iterator has no expiry to read.
  Require(mail != call.player.mails.end() && call.now < mail->expires, "no such mail");
  call.player.mails.erase(mail);

  const Rows rewards = call.tables["mailrewards"].Where({{"MailCode", code}});
  Require(!rewards.empty(), "nothing to claim");
  for (const Row& reward : rewards) call.player.GiveTyped(reward);
}

}  // namespace

void AddMailEndpoints(Routes& routes) {
  routes.Add("mailBox/claimMail", ClaimMail, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server

/*
 * Signs players in as guests or by an ID token, and binds a guest to an account. Both sign-ins
 * find or create a player and reply with a fresh token and a flag, Y for a new player and N for a
 * known one. They run before any player is known, so they take a Request and are added with
 * AddSignIn.
 */
#include "server/api/Routes.h"
#include "server/auth/Secrets.h"
#include "server/player/NewPlayer.h"

namespace brisquel::server {
namespace {

// Never "token expired", which would make the game sign in again for ever.
[[noreturn]] void RefuseSignIn(const char* reason) {
  throw Refusal(rules::error_code::kSignInFailed, reason);
}

std::string VerifiedAccount(const Request& request) {
  const auto account = request.services.tokens.AccountOf(request.Text(0), request.now);
  if (!account) RefuseSignIn("bad ID token");
  return *account;
}

void GuestSignIn(Request& request) {
  // Only validates the field; the answer is not used.
  request.OneOf(1, {"Y", "N"});
  Services& services = request.services;
  // An empty guest id asks for a new guest. The limit comes before CreatePlayer, so a refused
  // request leaves no player behind.
  if (request.Text(0).empty()) {
    if (!services.signUps.Allow(request.client, request.now)) RefuseSignIn("too many new guests");
    const PlayerId player = CreatePlayer(services, request.now);
    const std::string guestId = NewGuestId();
    services.store.SetGuest(player, guestId);
    return request.Reply(kOk, services.tokens.Issue(player, request.now), "Y", guestId);
  }
  const auto player = services.store.FindGuest(request.Text(0));
  if (!player) RefuseSignIn("unknown guest");
  // No fourth part, not even an empty one: the game would store it as its guest id.
  request.Reply(kOk, services.tokens.Issue(*player, request.now), "N");
}

void TokenSignIn(Request& request) {
  request.OneOf(1, {"Y", "N"});
  Services& services = request.services;
  const std::string account = VerifiedAccount(request);
  const auto known = services.store.FindAccount(account);
  const PlayerId player = known ? *known : CreatePlayer(services, request.now);
  if (!known) services.store.SetAccount(player, account);
  request.Reply(kOk, services.tokens.Issue(player, request.now), known ? "N" : "Y");
}

void BindGuestUser(Call& call) {
  Store& store = call.services.store;
  const std::string account = VerifiedAccount(call);
  const auto owner = store.FindAccount(account);
  // Binding the same account again succeeds without a change. This must precede the next check,
  // which refuses any account that has an owner.
  if (owner == call.player.Id()) return;
  Require(!owner, "the account is another player's");
  Require(store.IsGuest(call.player.Id()), "not a guest");
  store.SetAccount(call.player.Id(), account);
}

}  // namespace

void AddUserEndpoints(Routes& routes) {
  routes.AddSignIn("user/guestSignIn", GuestSignIn, {.fields = 2});
  routes.AddSignIn("user/tokenSignin", TokenSignIn, {.fields = 2});
  routes.Add("user/bindGuestUser", BindGuestUser, {.fields = 1});
}

}  // namespace brisquel::server

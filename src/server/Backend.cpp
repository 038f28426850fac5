/*
 * Takes a request from its enciphered payload to a status and a reply. Answer holds the lock and
 * the transaction, Dispatch finds the route, decodes the fields and checks the token, and
 * CallAsPlayer loads the player, runs the handler and saves what changed. Sign-in routes skip the
 * token and the player. Refusals and other exceptions thrown on the way become error replies in
 * Answer.
 */
#include "server/Backend.h"

#include <fmt/format.h>

#include "rules/wire/Wire.h"
#include "server/player/NewPlayer.h"
#include "server/store/PlayerCodec.h"

namespace brisquel::server {
namespace {

namespace error_code = rules::error_code;

Response ErrorReply(int status, const char* code, const char* reason) {
  return {status, rules::JoinFields({reason, code})};
}

}  // namespace

Backend::Backend(const ServerOptions& options, const Secrets& secrets, Routes routes)
    : _services{options,
                Tables(options.tablesFolder),
                Store(options.dataFolder, options.durable),
                Tokens(secrets.tokenSecret, options),
                Random(options.seed),
                SignUpLimit(options.newGuestsPerHour)},
      _cipher(secrets.cipherKey),
      _routes(std::move(routes)) {}

Response Backend::Answer(std::string_view path, std::string_view payload, std::string_view requestId,
                         std::string_view client) {
  // Tested before the lock, so these replies do not wait for a request that is being served.
  if (_maintenance) return ErrorReply(Response::kUnavailable, error_code::kMaintenance, "maintenance");
  const std::lock_guard lock(_mutex);
  try {
    std::string reply;
    const auto serve = [&] { return Dispatch(path, payload, requestId, client); };
    const auto& intercept = _services.options.intercept;
    // The optional intercept wraps the call inside the transaction, and what it returns is the
    // reply.
    _services.store.InTransaction([&] { reply = intercept ? intercept(path, serve) : serve(); });
    return {Response::kOk, std::move(reply)};
  } catch (const Refusal& refusal) {
    return ErrorReply(Response::kBadRequest, refusal.Code(), refusal.what());
  } catch (const std::exception& fault) {
    // The details go to stderr alone; the client gets a fixed text.
    fmt::print(stderr, "server fault in {}: {}\n", path, fault.what());
    return ErrorReply(Response::kInternalError, error_code::kServerFault, "server fault");
  }
}

std::string Backend::Dispatch(std::string_view path, std::string_view payload, std::string_view requestId,
                              std::string_view client) {
  const Route& route = _routes.Find(path);
  std::vector<std::string> fields = Decode(payload, route.form.freeText);
  const int64_t now = _services.options.clock();

  std::optional<PlayerId> id;
  if (!route.signIn) {
    // The token is the first field, and there is one even in an empty payload. It is erased
    // afterwards, so that the form's count and the handler see the route's own fields only.
    id = _services.tokens.PlayerOf(fields.front(), now);
    if (!id) throw Refusal(error_code::kTokenExpired, "bad or expired token");
    fields.erase(fields.begin());
  }
  RequireWellFormed(
      fields.size() >= route.form.fields && fields.size() <= route.form.fields + route.form.optionalFields,
      "wrong number of fields");

  Request request(_services, std::move(fields), now, client);
  if (id) return CallAsPlayer(route, *id, std::move(request), requestId);
  route.signIn(request);
  return request.ReplyText();
}

std::vector<std::string> Backend::Decode(std::string_view payload, bool freeTextAllowed) const {
  constexpr std::string_view kSeparator = rules::kFreeTextSeparator;
  // Without a mark, or where free text is not allowed, split is npos and the whole payload is
  // deciphered. With one, the part before it becomes a single field and the rest is taken as it
  // came, even if it holds the mark again.
  const size_t split = freeTextAllowed ? payload.find(kSeparator) : payload.npos;
  const auto plain = _cipher.Decrypt(payload.substr(0, split));
  RequireWellFormed(plain.has_value(), "unreadable payload");
  if (split == payload.npos) return rules::SplitFields(*plain);
  return {*plain, std::string(payload.substr(split + kSeparator.size()))};
}

std::string Backend::CallAsPlayer(const Route& route, PlayerId id, Request request, std::string_view requestId) {
  Store& store = _services.store;
  const auto stored = store.Load(id);
  if (!stored) throw Refusal(error_code::kTokenExpired, "unknown player");

  // Stays empty for routes that are not repeatable, and an empty claim never matches below.
  const std::string claim = route.form.repeatable ? route.path + " " + request.FieldsText() : "";
  Player player(DecodePlayer(*stored), id, _services.tables, request.now);
  const std::string digest = RequestDigest(route.path, request.FieldsText());
  // Looked up before the handler runs, so a resend changes nothing. The digest of path and fields
  // ties the id to one request.
  if (const RecentRequest* recent = FindRecentRequest(player.recentRequests, requestId)) {
    RequireWellFormed(recent->request == digest, "the request id was used for another request");
    return recent->reply;
  }
  Call call{std::move(request), player};
  try {
    // An inner transaction around the handler alone: a refusal has left it by the time the last
    // claim is compared.
    store.InTransaction([&] { route.handler(call); });
  } catch (const Refusal&) {
    // The claim is refused because it was granted already: its reply was lost on the way.
    if (!claim.empty() && claim == player.lastClaim.request) return player.lastClaim.reply;
    throw;
  }

  // Comparing the encoded forms tells whether the handler changed the player. If not, nothing is
  // saved or remembered, and a resend runs the handler again. Any change replaces the last claim,
  // also with an empty one, so only the claim of the latest change can be answered again.
  if (EncodePlayer(player) != *stored) {
    player.lastClaim = {claim, claim.empty() ? "" : call.ReplyText()};
    RememberRequest(player.recentRequests, requestId, digest, call.ReplyText());
    store.Save(player);
  }
  return call.ReplyText();
}

std::string Backend::MakeGuest() {
  const std::string guestId = NewGuestId();
  const std::lock_guard lock(_mutex);
  _services.store.InTransaction(
      [&] { _services.store.SetGuest(CreatePlayer(_services, _services.options.clock()), guestId); });
  return guestId;
}

PlayerState Backend::ReadPlayer(const std::string& guestId) {
  const std::lock_guard lock(_mutex);
  // An unknown guest id throws std::bad_optional_access here.
  return DecodePlayer(_services.store.Load(_services.store.FindGuest(guestId).value()).value());
}

void Backend::EditPlayer(const std::string& guestId, const std::function<void(Player&)>& edit) {
  const std::lock_guard lock(_mutex);
  Store& store = _services.store;
  const PlayerId id = store.FindGuest(guestId).value();
  Player player(DecodePlayer(store.Load(id).value()), id, _services.tables, _services.options.clock());
  // The edit runs with the lock held, and the player is saved even if nothing changed.
  edit(player);
  store.Save(player);
}

}  // namespace brisquel::server

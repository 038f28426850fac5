#pragma once

#include <atomic>
#include <mutex>

#include "rules/wire/AESManager.h"
#include "server/api/Routes.h"
#include "server/auth/Secrets.h"
#include "server/data/InTurn.h"
#include "server/http/Response.h"

namespace brisquel::server {

// Answers the game's requests, one at a time and each in one transaction. Safe to call from any thread.
class Backend {
 public:
  Backend(const ServerOptions& options, const Secrets& secrets, Routes routes = AllRoutes());

  // The path is "/api/<area>/<operation>.php"; the payload is the value of pValue. A request that comes again
  // under the id of one of the player's recent changes gets the same reply, and changes nothing; under that id with
  // another path or other fields it is refused as malformed. The client is its address.
  Response Answer(std::string_view path, std::string_view payload, std::string_view requestId = {},
                  std::string_view client = {});

  void SetMaintenance(bool on) { _maintenance = on; }

  // For tests: a new guest that no request made. Returns the guest id.
  std::string MakeGuest();
  PlayerState ReadPlayer(const std::string& guestId);
  void EditPlayer(const std::string& guestId, const std::function<void(Player&)>& edit);

 private:
  std::string Dispatch(std::string_view path, std::string_view payload, std::string_view requestId,
                       std::string_view client);
  std::vector<std::string> Decode(std::string_view payload, bool freeTextAllowed) const;
  std::string CallAsPlayer(const Route& route, PlayerId id, Request request, std::string_view requestId);

  Services _services;
  rules::AESManager _cipher;
  Routes _routes;
  std::atomic<bool> _maintenance = false;
  InTurn _mutex;
};

}  // namespace brisquel::server

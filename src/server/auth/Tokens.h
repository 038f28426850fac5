#pragma once

#include <optional>
#include <string>

#include "server/ServerOptions.h"
#include "server/player/PlayerId.h"

namespace brisquel::server {

// Issues and checks the server's own sign-in tokens (HS256), and checks the ID tokens of accounts (ES256).
class Tokens {
 public:
  Tokens(std::string secret, const ServerOptions& options);

  std::string Issue(PlayerId player, int64_t now) const;

  // Both give none for a token that is forged, malformed or expired.
  std::optional<PlayerId> PlayerOf(const std::string& token, int64_t now) const;
  std::optional<std::string> AccountOf(const std::string& idToken, int64_t now) const;

 private:
  std::string _secret;
  std::string _issuerKey;
  std::string _audience;
  int64_t _lifetime;
};

}  // namespace brisquel::server

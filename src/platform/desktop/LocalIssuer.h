#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Clock.h"

namespace brisquel {

// Signs the ID tokens of local accounts, with a key that is made once for each data folder. It needs no engine.
class LocalIssuer {
 public:
  explicit LocalIssuer(const std::filesystem::path& dataFolder);

  // A server that is given this accepts the tokens.
  std::string PublicKeyPem() const;
  // An ES256 JWT.
  std::string IssueIdToken(const std::string& email, const std::string& audience, Date now) const;

 private:
  std::string _privateKeyPem;
};

}  // namespace brisquel

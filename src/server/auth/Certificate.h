#pragma once

#include <memory>
#include <string>

#include <openssl/types.h>

namespace brisquel::server {

// The server's self-signed RSA-2048 certificate with its private key. The game trusts it by its pin alone.
class Certificate {
 public:
  static std::string GeneratePem();

  explicit Certificate(const std::string& pem);

  std::string Pin() const;
  bool InstallIn(SSL_CTX& context) const;

 private:
  std::shared_ptr<EVP_PKEY> _key;
  std::shared_ptr<X509> _certificate;
};

}  // namespace brisquel::server

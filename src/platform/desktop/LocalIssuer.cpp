/*
 * Makes signed ID tokens with an elliptic-curve key kept as PEM text in the data folder. The
 * constructor reads the key or creates it, and the other methods parse or use that text anew on
 * each call.
 */
#include "platform/desktop/LocalIssuer.h"

// The JWT library still calls functions that OpenSSL 3 has deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <jwt/jwt.hpp>
#include <openssl/pem.h>

#include "engine/base/Error.h"
#include "engine/storage/Disk.h"

namespace brisquel {
namespace {

constexpr char kKeyFile[] = "local-accounts.pem";
constexpr std::chrono::hours kTokenLifetime{1};

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;

// Null when the text is no key.
Key ReadKey(const std::string& pem) {
  // The buffer reads the string in place without copying it, so the text must outlive it.
  const Buffer input(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
  return {PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, nullptr), EVP_PKEY_free};
}

// Runs an OpenSSL writer on a memory buffer and returns what it wrote. The writer must return 1,
// or this throws.
std::string Written(const std::function<int(BIO*)>& write) {
  const Buffer output(BIO_new(BIO_s_mem()), BIO_free);
  if (write(output.get()) != 1) throw Error("cannot make the key of the local accounts");
  char* text = nullptr;
  const long length = BIO_get_mem_data(output.get(), &text);
  // The text belongs to the buffer, so it is copied out before the buffer is freed.
  return {text, text + length};
}

std::string NewPrivateKeyPem() {
  // ES256 requires a key on the P-256 curve.
  const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  return Written(
      [&](BIO* to) { return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

}  // namespace

LocalIssuer::LocalIssuer(const std::filesystem::path& dataFolder) {
  Disk disk;
  _privateKeyPem = disk.Read(dataFolder / kKeyFile).value_or("");
  // A missing file and one that holds no readable key end alike: a new key replaces it, and tokens
  // signed with the old one no longer match PublicKeyPem.
  if (ReadKey(_privateKeyPem)) return;
  // An account is known by its address, so a lost key loses no player.
  _privateKeyPem = NewPrivateKeyPem();
  disk.Replace(dataFolder / kKeyFile, _privateKeyPem);
}

std::string LocalIssuer::PublicKeyPem() const {
  return Written([this](BIO* to) { return PEM_write_bio_PUBKEY(to, ReadKey(_privateKeyPem).get()); });
}

std::string LocalIssuer::IssueIdToken(const std::string& email, const std::string& audience, Date now) const {
  jwt::jwt_object token{jwt::params::algorithm("ES256"), jwt::params::secret(_privateKeyPem)};
  token.add_claim("sub", "local:" + email).add_claim("email", email).add_claim("aud", audience);
  token.add_claim("exp", ToUnixSeconds(now + kTokenLifetime));
  // Despite its name, this call returns the whole encoded token, not only its last part.
  return token.signature();
}

}  // namespace brisquel

/*
 * Hashes bytes with SHA-256 and condenses the digest into an int.
 */
#include "server/data/Digest.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace brisquel::server {

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

int ContentVersion(std::string_view content) {
  constexpr size_t kDigitsThatFitAnInt = 7;
  constexpr int kHexadecimal = 16;
  // Seven hexadecimal digits reach at most 268435455, which fits an int; adding 1 keeps zero out.
  return 1 + std::stoi(Sha256Hex(content).substr(0, kDigitsThatFitAnInt), nullptr, kHexadecimal);
}

}  // namespace brisquel::server

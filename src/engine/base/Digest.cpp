/*
 * Hashes bytes with OpenSSL's SHA-256 and writes the digest as text.
 */
#include "engine/base/Digest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>

namespace brisquel {

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  // Two digits a byte, zero-padded: 10 becomes "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace brisquel

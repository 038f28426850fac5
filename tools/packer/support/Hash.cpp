/*
 * Writes each of the 32 digest bytes as two digits, zeros included, so the result has 64
 * characters.
 */
#include "packer/support/Hash.h"

#include <openssl/sha.h>

namespace brisquel::packer {

std::string Hash(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace brisquel::packer

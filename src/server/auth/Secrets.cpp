/*
 * Supplies the server's lasting secrets from a folder and makes those that are absent, and draws
 * random guest ids.
 */
#include "server/auth/Secrets.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/rand.h>

#include "rules/wire/AESManager.h"
#include "server/auth/Certificate.h"
#include "server/data/Files.h"

namespace brisquel::server {
namespace {

constexpr size_t kTokenSecretLength = 64;
constexpr size_t kGuestIdLength = 32;

std::string RandomHex(size_t length) {
  // A byte makes two digits, so 64 digits take 32 bytes. The length must be even.
  std::vector<unsigned char> bytes(length / 2);
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random source");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string LoadOrMake(const std::filesystem::path& file, std::string (*make)()) {
  if (!std::filesystem::exists(file)) WritePrivateFile(file, make(), IfPresent::kKeep);
  // Read back even when just made: if another process wrote the file first, its secret is kept and
  // both use the same one. A missing and an empty file alike end in the exception.
  const std::string secret = ReadFile(file).value_or("");
  if (secret.empty()) throw std::runtime_error("cannot read " + file.string());
  return secret;
}

}  // namespace

Secrets LoadSecrets(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return {LoadOrMake(folder / "cipher.key", [] { return RandomHex(rules::AESManager::kKeyLength); }),
          LoadOrMake(folder / "token.key", [] { return RandomHex(kTokenSecretLength); }),
          LoadOrMake(folder / "certificate.pem", Certificate::GeneratePem)};
}

std::string NewGuestId() {
  return RandomHex(kGuestIdLength);
}

}  // namespace brisquel::server

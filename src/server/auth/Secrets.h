#pragma once

#include <filesystem>
#include <string>

namespace brisquel::server {

struct Secrets {
  std::string cipherKey;
  std::string tokenSecret;
  std::string certificatePem;
};

// Makes those that the folder lacks, readable by their owner only. Several processes may do so at once.
Secrets LoadSecrets(const std::filesystem::path& folder);

// Unguessable: it is a guest's only credential.
std::string NewGuestId();

}  // namespace brisquel::server

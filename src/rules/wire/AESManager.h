#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisquel::rules {

// AES-128 in ECB mode, written as Base64. This is a wire format only: TLS is what keeps a request private.
class AESManager {
 public:
  static constexpr size_t kKeyLength = 16;

  // Throws std::invalid_argument unless the key has kKeyLength characters.
  explicit AESManager(std::string key);

  // Every character outside ASCII becomes "?".
  std::string Encrypt(std::string_view text) const;
  // None when the text was not made by Encrypt with this key.
  std::optional<std::string> Decrypt(std::string_view base64) const;

 private:
  std::string _key;
};

}  // namespace brisquel::rules

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brisquel {

// What differs from one installation to the next. The app fills it and hands it to StartCoreServices.
struct Settings {
  // "https://host:port"
  std::string backendUrl;
  // "http://host:port/media/"
  std::string mediaUrl;
  std::string cipherKey;
  // The DER form of the backend's RSA public key, in upper-case hexadecimal.
  std::string pinnedKey;
  // The audience that ID tokens are asked for.
  std::string webClientId = "local";
  std::string storePage;
  // Addresses by name, such as "terms", "privacy" and "website".
  std::map<std::string, std::string, std::less<>> links;

  static const Settings& Current();
  // Empty when there is no such link.
  std::string Link(std::string_view name) const;
};

}  // namespace brisquel

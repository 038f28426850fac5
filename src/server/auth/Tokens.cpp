#include "server/auth/Tokens.h"

#include <algorithm>
#include <cctype>
#include <charconv>

// The JWT library still calls functions that OpenSSL 3 has deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <jwt/jwt.hpp>
#include <openssl/crypto.h>

#include "rules/wire/Wire.h"

namespace brisquel::server {
namespace {

using nlohmann::json;

constexpr size_t kEs256SignatureLength = 86;
constexpr PlayerId kFirstPlayerId = 1;  // The store numbers its players from 1.

// The library's one-step decoder asserts on hostile headers and reads the system's clock. So the signature is checked
// first, with the algorithm that we expect, and only then is anything parsed.
struct Parts {
  std::string signedText, claims, signature;
};

std::optional<Parts> Split(const std::string& token) {
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
  const auto parts = rules::SplitFields(token, ".");
  if (parts.size() != 3 || !std::ranges::all_of(token, allowed)) return std::nullopt;
  return Parts{parts[0] + "." + parts[1], parts[1], parts[2]};
}

bool HasHmacOf(const Parts& parts, const std::string& secret) {
  const std::string digest = jwt::HMACSign<jwt::algo::HS256>::sign(secret, parts.signedText).first;
  std::string expected = jwt::base64_encode(digest.data(), digest.size());
  expected.resize(jwt::base64_uri_encode(expected.data(), expected.size()));
  return !expected.empty() && expected.size() == parts.signature.size() &&
         CRYPTO_memcmp(expected.data(), parts.signature.data(), expected.size()) == 0;
}

bool IsSignedBy(const Parts& parts, const std::string& publicKey) {
  return !publicKey.empty() && parts.signature.size() == kEs256SignatureLength &&
         jwt::PEMSign<jwt::algo::ES256>::verify(publicKey, parts.signedText, parts.signature).first;
}

// None unless the claims name a subject and have not expired.
std::optional<json> LiveClaims(const Parts& parts, int64_t now) {
  json claims = json::parse(jwt::base64_uri_decode(parts.claims.data(), parts.claims.size()), nullptr, false);
  if (!claims.is_object() || !claims["sub"].is_string() || claims["sub"] == "") return std::nullopt;
  if (!claims["exp"].is_number() || claims["exp"] <= now) return std::nullopt;
  return claims;
}

// The subject that Issue wrote: a player's number in plain digits.
std::optional<PlayerId> PlayerNumber(const std::string& subject) {
  const auto isDigit = [](unsigned char c) { return c >= '0' && c <= '9'; };
  PlayerId number = 0;
  const char* end = subject.data() + subject.size();
  const auto parsed = std::from_chars(subject.data(), end, number);
  if (!std::ranges::all_of(subject, isDigit) || parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  if (number < kFirstPlayerId) return std::nullopt;
  return number;
}

}  // namespace

Tokens::Tokens(std::string secret, const ServerOptions& options)
    : _secret(std::move(secret)),
      _issuerKey(options.issuerPublicKeyPem),
      _audience(options.audience),
      _lifetime(options.tokenLifetimeSeconds) {}

std::string Tokens::Issue(PlayerId player, int64_t now) const {
  jwt::jwt_object token{jwt::params::algorithm("HS256"), jwt::params::secret(_secret)};
  token.add_claim("sub", std::to_string(player)).add_claim("exp", now + _lifetime);
  return token.signature();
}

std::optional<PlayerId> Tokens::PlayerOf(const std::string& token, int64_t now) const {
  const auto parts = Split(token);
  if (!parts || !HasHmacOf(*parts, _secret)) return std::nullopt;
  const auto claims = LiveClaims(*parts, now);
  if (!claims) return std::nullopt;
  return PlayerNumber(claims->at("sub").get<std::string>());
}

std::optional<std::string> Tokens::AccountOf(const std::string& idToken, int64_t now) const {
  const auto parts = Split(idToken);
  if (!parts || !IsSignedBy(*parts, _issuerKey)) return std::nullopt;
  auto claims = LiveClaims(*parts, now);
  if (!claims || (*claims)["aud"] != _audience) return std::nullopt;
  return claims->at("sub").get<std::string>();
}

}  // namespace brisquel::server

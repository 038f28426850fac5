/*
 * Builds the HTTP form of a backend call: the payload is enciphered as the request's form asks,
 * URL-encoded and put after the path. The id travels as a header, and only a server with the
 * pinned key is accepted.
 */
#include "core/link/ApiRequest.h"

#include "core/Settings.h"
#include "rules/wire/AESManager.h"
#include "rules/wire/Wire.h"

namespace brisquel {
namespace {

std::string Payload(const ApiRequest& request) {
  const rules::AESManager cipher(Settings::Current().cipherKey);
  std::vector<std::string> fields = request.fields;
  if (request.form == ApiRequest::Form::FreeText) {
    return cipher.Encrypt(request.jwt) + rules::kFreeTextSeparator + rules::JoinFields(fields);
  }
  // The token becomes the first field. A SignIn request passes by this line and sends its own
  // fields alone.
  if (request.form == ApiRequest::Form::Enciphered) fields.insert(fields.begin(), request.jwt);
  return cipher.Encrypt(rules::JoinFields(fields));
}

}  // namespace

HttpRequest ApiRequest::ToHttp() const {
  return {.url = LoggedUrl() + UrlEncode(Payload(*this)),
          .headers = {{rules::kRequestIdHeader, id}},
          .acceptsServer = [pin = Settings::Current().pinnedKey](std::string_view key) { return key == pin; }};
}

std::string ApiRequest::LoggedUrl() const {
  return Settings::Current().backendUrl + path;
}

}  // namespace brisquel

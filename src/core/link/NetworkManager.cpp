/*
 * Turns each kind of backend call into an ApiRequest and hands it to the one shared ServerLink,
 * which does the sending and the error handling. The methods differ in the form of the payload and
 * in which callbacks they fill in. Downloads of bundles are only described here, as a request for
 * the caller to send.
 */
#include "core/link/NetworkManager.h"

#include "core/Settings.h"
#include "core/game/GameManagerScript.h"
#include "core/link/ServerLink.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"

namespace brisquel {
namespace {

constexpr char kTokenSignInPath[] = "/api/user/tokenSignin.php?pValue=";
constexpr char kGuestSignInPath[] = "/api/user/guestSignIn.php?pValue=";
constexpr std::string_view kManifestEnding = ".manifest";

// Both ways of signing in end here. onRefused becomes the request's onFail, which replaces the
// generic alert, while onFailed becomes onAbandoned, which runs at any end but success.
void SignIn(const char* path, std::string_view credential, ReplyCallback onSuccess, EndCallback onFailed,
            ReplyCallback onRefused = {}) {
  auto& link = Shared<ServerLink>();
  // The second field tells the server whether this is a re-login, "Y", or a first sign-in, "N".
  link.Begin({.form = ApiRequest::Form::SignIn,
              .path = path,
              .fields = {std::string(credential), link.IsReconnectionLogin() ? "Y" : "N"},
              .onSuccess = std::move(onSuccess),
              .onFail = std::move(onRefused),
              .onAbandoned = std::move(onFailed)});
}

}  // namespace

void NetworkManager::ServerRequest(std::string_view apiUrl, const Fields& fields, ReplyCallback onSuccess,
                                   ReplyCallback onFail, bool showConnecting) {
  ApiRequest request{.path = std::string(apiUrl),
                     .onSuccess = std::move(onSuccess),
                     .onFail = std::move(onFail),
                     .showConnecting = showConnecting};
  // Each field is already text by now: {code, 5} goes out as the code and "5", in the caller's
  // order, since the fields carry no names.
  for (const Field& field : fields) request.fields.push_back(field.text);
  Shared<ServerLink>().Begin(std::move(request));
}

void NetworkManager::ServerRequestOrElse(std::string_view apiUrl, ReplyCallback onSuccess, EndCallback onAbandoned) {
  // With no fields, the payload is the token alone. With no onFail, a refusal shows the generic
  // alert before onAbandoned runs.
  Shared<ServerLink>().Begin(
      {.path = std::string(apiUrl), .onSuccess = std::move(onSuccess), .onAbandoned = std::move(onAbandoned)});
}

void NetworkManager::ImportTable(std::string_view apiUrl, const Field& message, ReplyCallback onSuccess,
                                 bool showConnecting, EndCallback onAbandoned) {
  Shared<ServerLink>().Begin({.path = std::string(apiUrl),
                              .fields = {message.text},
                              .onSuccess = std::move(onSuccess),
                              .onAbandoned = std::move(onAbandoned),
                              .showConnecting = showConnecting});
}

void NetworkManager::ServerRequestUTF8(std::string_view apiUrl, std::string_view message, ReplyCallback onSuccess,
                                       bool showConnecting) {
  // Neither onFail nor onAbandoned is set, so the caller hears of success only.
  Shared<ServerLink>().Begin({.form = ApiRequest::Form::FreeText,
                              .path = std::string(apiUrl),
                              .fields = {std::string(message)},
                              .onSuccess = std::move(onSuccess),
                              .showConnecting = showConnecting});
}

void NetworkManager::UserSignIn(std::string_view token, ReplyCallback onSuccess, EndCallback onFailed) {
  SignIn(kTokenSignInPath, token, std::move(onSuccess), std::move(onFailed));
}

void NetworkManager::UserGuestSignIn(std::string_view guestID, ReplyCallback onSuccess, EndCallback onFailed,
                                     ReplyCallback onRefused) {
  SignIn(kGuestSignInPath, guestID, std::move(onSuccess), std::move(onFailed), std::move(onRefused));
}

void NetworkManager::ShowGenericErrorAlert() {
  ServerLink::ShowGenericError();
}

void NetworkManager::SaveJwt(std::string jwt) {
  // Requests already on their way keep the token they were sent with; the link compares the two
  // when one comes back as expired.
  Shared<ServerLink>().SetJwt(std::move(jwt));
}

std::optional<HttpRequest> NetworkManager::StartAssetBundleDownload(std::string_view assetBundle) {
  std::string_view bundle = assetBundle;
  // Only the name before the ending is checked: "x.manifest" is judged as "x". The ending itself
  // stays in the URL and in the file name.
  if (bundle.ends_with(kManifestEnding)) bundle.remove_suffix(kManifestEnding.size());
  if (!IsPlainName(bundle)) return std::nullopt;
  // The URL keeps the letters as given, but the file on disk is in lower case, so a reader must
  // look it up that way.
  return HttpRequest{.url = Settings::Current().mediaUrl + std::string(assetBundle),
                     .downloadTo = GameManagerScript::GetAssetBundlesPath() / ToLower(assetBundle)};
}

void NetworkManager::ObserveExceptions(std::function<void(const std::string&)> observer) {
  // There is one observer: a second call replaces the first, and an empty function ends the
  // reporting.
  Shared<ServerLink>().exceptionObserver = std::move(observer);
}

}  // namespace brisquel

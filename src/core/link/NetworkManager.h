#pragma once

#include <optional>

#include "core/link/Field.h"
#include "core/link/Reply.h"
#include "engine/net/Http.h"

namespace brisquel {

// The one channel to the backend. It handles lost connections, expired tokens and error codes for every caller.
// An api path ends in "?pValue=". An error raised in a callback shows the fatal alert.
//   NetworkManager::ServerRequest(kBuyPath, {code, amount}, Bind(this, &Shop::BuyCallback, slot));
class NetworkManager {
 public:
  // Sends the token and the fields. Without a failure callback, a refusal shows the generic alert.
  static void ServerRequest(std::string_view apiUrl, const Fields& fields, ReplyCallback onSuccess,
                            ReplyCallback onFail = {}, bool showConnecting = true);
  // For a caller that waits behind a cover of its own: the last callback runs when the request ends in any way but
  // success, after the link has shown its own alert.
  static void TryServerRequest(std::string_view apiUrl, const Field& field, ReplyCallback onSuccess,
                               EndCallback onAbandoned) {
    ImportTable(apiUrl, field, std::move(onSuccess), true, std::move(onAbandoned));
  }
  // For a screen that waits on the reply: the last callback runs when the request ends in any way but success,
  // after the link has shown its own alert.
  static void ServerRequestOrElse(std::string_view apiUrl, ReplyCallback onSuccess, EndCallback onAbandoned);
  // Always sends one field after the token, if only an empty one. The last callback runs when the request
  // ends in any way but success, after the link has shown its own alert.
  static void ImportTable(std::string_view apiUrl, const Field& message, ReplyCallback onSuccess, bool showConnecting,
                          EndCallback onAbandoned = {});
  // For what a player has typed: the message travels outside the cipher, and keeps its letters beyond ASCII.
  static void ServerRequestUTF8(std::string_view apiUrl, std::string_view message, ReplyCallback onSuccess,
                                bool showConnecting = true);

  // A sign-in's failure callback is of that same kind.
  static void UserSignIn(std::string_view token, ReplyCallback onSuccess, EndCallback onFailed);
  // The empty id asks for a new guest. A refusal goes to onRefused, when given, in place of the generic alert, unless
  // the sign-in is a re-login; onFailed runs after it.
  static void UserGuestSignIn(std::string_view guestID, ReplyCallback onSuccess, EndCallback onFailed,
                              ReplyCallback onRefused = {});
  // What a refusal shows when its request has no failure callback.
  static void ShowGenericErrorAlert();
  static void SaveJwt(std::string jwt);

  // The unsent request, for Http::Get, of a bundle or of its ".manifest". None unless the name is plain.
  static std::optional<HttpRequest> StartAssetBundleDownload(std::string_view assetBundle);

  // For tests, since the log is off in a running game: told of each error raised while a reply was handled.
  static void ObserveExceptions(std::function<void(const std::string& message)> observer);
};

}  // namespace brisquel

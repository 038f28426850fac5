#pragma once

#include "core/link/Reply.h"
#include "engine/net/Http.h"

namespace brisquel {

// One call of the backend, with all that is needed to send it again.
struct ApiRequest {
  enum class Form {
    // The token and the fields, enciphered.
    Enciphered,
    // The token enciphered, then the fields in clear.
    FreeText,
    // The fields enciphered; there is no token yet.
    SignIn
  };

  HttpRequest ToHttp() const;
  // Without the payload, which anybody could replay.
  std::string LoggedUrl() const;

  Form form = Form::Enciphered;
  std::string path;
  std::vector<std::string> fields;
  ReplyCallback onSuccess;
  // Takes the place of the generic alert.
  ReplyCallback onFail;
  // Runs when the request ends in any way but success.
  EndCallback onAbandoned;
  bool showConnecting = true;

  // The same for each resend, so that the server does not charge twice when only its reply was lost.
  std::string id;
  // The one that it was last sent with.
  std::string jwt;
  // Sent straight after a re-login: to be told again that the token has expired would begin an endless loop.
  bool isReplay = false;
};

}  // namespace brisquel

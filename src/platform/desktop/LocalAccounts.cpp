/*
 * Signs in to accounts kept on this computer, with tokens from LocalIssuer. Both ways of signing
 * in end in Answer, which posts the result to the main queue, so the callback does not run inside
 * the call that asked. Configure must come first, because its value becomes the audience of the
 * token.
 */
#include "platform/desktop/LocalAccounts.h"

#include "engine/Engine.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Shared.h"
#include "engine/storage/Preferences.h"
#include "platform/desktop/AccountChooser.h"
#include "platform/desktop/LocalIssuer.h"

namespace brisquel {
namespace {

constexpr char kChosenAccountKey[] = "LocalAccount";

void Answer(AccountSignIn::Callback callback, SignInResult result) {
  Shared<MainQueue>().Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

SignInResult SignInAs(const std::string& email, const std::string& audience) {
  try {
    const std::string idToken = LocalIssuer(Engine::DataFolder()).IssueIdToken(email, audience, Clock::Now());
    // Stored only after the token is made, so a failed sign-in leaves the earlier choice as it
    // was.
    Preferences::SetString(kChosenAccountKey, email);
    return {SignInResult::Status::Succeeded, idToken, email};
  } catch (const std::exception& error) {
    return {.error = error.what()};
  }
}

}  // namespace

void LocalAccounts::SignInSilently(Callback onFinished) {
  const std::string email = Preferences::GetString(kChosenAccountKey);
  Answer(onFinished, email.empty() ? SignInResult{.error = "no account was chosen"} : SignInAs(email, _audience));
}

void LocalAccounts::SignIn(Callback onFinished) {
  // The audience is copied, so the chooser's answer does not need this object. An empty address
  // means that the player canceled.
  AccountChooser::Open([onFinished, audience = _audience](const std::string& email) {
    Answer(onFinished, email.empty() ? SignInResult{SignInResult::Status::Canceled} : SignInAs(email, audience));
  });
}

void LocalAccounts::SignOut() {
  Preferences::Delete(kChosenAccountKey);
}

}  // namespace brisquel

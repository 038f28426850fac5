#pragma once

#include <functional>
#include <string>

namespace brisquel {

struct SignInResult {
  enum class Status { Succeeded, Canceled, Faulted };

  Status status = Status::Faulted;
  // A credential: never log it.
  std::string idToken;
  std::string email;
  // Why it faulted, when that is known.
  std::string error;
};

// The device's account service, which vouches for a player with a signed ID token.
class AccountSignIn {
 public:
  // Runs on the main loop, and never from within the call that it answers.
  using Callback = std::function<void(const SignInResult&)>;

  virtual ~AccountSignIn() = default;

  // The client id is the audience of the ID tokens.
  virtual void Configure(std::string webClientId) = 0;
  // Faults unless an account was chosen before.
  virtual void SignInSilently(Callback onFinished) = 0;
  // Lets the player choose an account.
  virtual void SignIn(Callback onFinished) = 0;
  virtual void SignOut() = 0;
};

}  // namespace brisquel

#pragma once

#include "platform/AccountSignIn.h"

namespace brisquel {

// Accounts that exist on this computer only. The one chosen last is remembered for the silent sign-in.
class LocalAccounts final : public AccountSignIn {
 public:
  void Configure(std::string webClientId) override { _audience = std::move(webClientId); }
  void SignInSilently(Callback onFinished) override;
  void SignIn(Callback onFinished) override;
  void SignOut() override;

 private:
  std::string _audience;
};

}  // namespace brisquel

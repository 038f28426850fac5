#pragma once

#include <string>

#include "core/alerts/ConfirmAlert.h"
#include "engine/scene/Event.h"
#include "platform/AccountSignIn.h"

namespace brisquel {

// Binds a guest to an account or signs an account out. It also shows the player's id and takes redeem codes.
class OptionsAccountPanel final : public Component {
 public:
  // Fired when the guest has become an account.
  Event<>& Bound() { return _bound; }

 private:
  void Awake() override;
  void LoadAccountTab() const;

  void BindGuestAccount();
  void OnGuestAuthenticationFinished(const SignInResult& result);
  void BindGuestAccountCallback(const std::string& email) const;
  void OnBindAccountFail() const;

  void AskToSignOut();
  void SignOutFromGoogleAccount() const;

  void RedeemCode() const;

  Event<> _bound;
  Handle<ConfirmAlert> _signOutAlert;
};

}  // namespace brisquel

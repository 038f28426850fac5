#pragma once

#include <functional>

#include "core/link/Reply.h"
#include "engine/scene/Node.h"
#include "platform/AccountSignIn.h"

namespace brisquel {

// Gets the server link its token, at start-up and again whenever the token has expired.
class PlayerAuthenticationManager {
 public:
  // The application's version. The backend announces a newer one with a larger number.
  static constexpr int versionCode = 40;
  // Not empty while the player is a guest.
  static constexpr char kGuestIdKey[] = "user.guestID";
  static constexpr char kEmailKey[] = "user.emailGoogle";

  // Signs in with the stored guest id, or else silently with the device's account. The callback gets the reply once
  // the token is stored. Until the first success, a failure shows the sign-in panel, whose choices keep this callback.
  static void LoginPlayer(ReplyCallback callback, EndCallback onFailed = {});

  // The first scene's panel, the confirmation within it, and the question asked when the server knows no player by
  // the stored guest id. All start hidden.
  static void SetSignInPanel(Handle<Node> panel, Handle<Node> guestConfirmation, Handle<Node> unknownGuest);
  // The panel's buttons: account, guest, and the confirmation's two.
  static void ExplicitSignIn();
  static void ShowGuestSignInAlert();
  static void GuestSignIn();
  static void CancelGuestSignIn();
  // The question's buttons. Both forget the guest id that the server does not know.
  static void StartAsNewGuest();
  static void StartWithAccount();

  // Logs why an account sign-in did not succeed, and says whether it did.
  static bool CheckAuthentication(const SignInResult& result);

 private:
  static void OnAuthenticationFinished(const SignInResult& result);
  // The panel's part of an account sign-in; the token request follows.
  static void OnLoginSuccess(const std::string& email);
  static void OnLoginFail();
  static void PlayerSigninCallback(const Reply& reply);
  static void OnGuestRefused(const std::string& guestId, const Reply& refusal);
  static void ForgetRefusedGuest();
};

}  // namespace brisquel

#pragma once

#include "core/link/Reply.h"
#include "core/startup/IntroRegistrationController.h"
#include "core/title/IntroController.h"
#include "engine/scene/Component.h"

namespace brisquel {

// Leads from the studio's mark, through the first run's permission, terms and download, to the title screen.
class StartupController final : public Component {
 public:
  // Signs in, then opens the download page or the title screen.
  void LoginPlayer();
  void StartIntro() const { _introController->StartIntro(); }

 private:
  void Start() override;
  void BindSignInPanel();

  Routine WaitForCompanyLogoAnim();
  void CheckUserLegalTerms();
  void CheckAndroidPermissions();
  void AppStartLoginCallback(const Reply& reply);
  // Made when it is first needed.
  Handle<IntroRegistrationController> RegistrationPanel();

  Handle<IntroController> _introController;
  Handle<IntroRegistrationController> _introRegistrationController;
  Handle<Node> _permissionPanel;
};

}  // namespace brisquel

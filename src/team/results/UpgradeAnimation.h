#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "team/info/MyTeamPowerInfoPanelController.h"

namespace brisquel {

// What an evolution and a transcendence share: after a build-up of their own come the flash, the result with its stars
// and confetti, and the tap that leads back to the card. The music is paused throughout.
class UpgradeAnimation : public Component {
 protected:
  void Begin(Handle<MyTeamPowerInfoPanelController> controller, std::string powerCode, int shownClass,
             std::string_view sound);
  void PlayPicture(std::string_view state) const;
  // From the flash to the moment at which the picture lands.
  Routine Reveal(int powerClass, int stars);
  // From the landing until the result takes a tap.
  Routine Celebrate();

  const std::string& PowerCode() const { return _powerCode; }

 private:
  void Awake() override;
  void OnDestroy() override;
  Routine ShowStars(int stars) const;
  void EndAnimation();

  Handle<MyTeamPowerInfoPanelController> _controller;
  std::string _powerCode;
  bool _ended = false;

  Handle<Animator> _powerAnim;
  Handle<Animator> _screenFlashEffect;
  Handle<Node> _resultBG;
};

}  // namespace brisquel

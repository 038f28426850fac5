#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "team/info/MyTeamPowerInfoPanelController.h"

namespace brisquel {

// What the next class looks like and costs. The card does the transcending.
class MyTeamTranscendencyPanelController final : public Component {
 public:
  void SetPanel(Handle<MyTeamPowerInfoPanelController> controller, std::string_view powerCode,
                std::string_view powerRarity, int powerClass);

 private:
  void Awake() override;
  void TranscendPower() const { _controller->TranscendPower(); }

  Handle<MyTeamPowerInfoPanelController> _controller;
};

}  // namespace brisquel

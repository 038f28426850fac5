#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "team/info/MyTeamPowerInfoPanelController.h"

namespace brisquel {

// What the next star brings and costs. The card does the evolving.
class MyTeamEvolutionPanelController final : public Component {
 public:
  void SetPanel(Handle<MyTeamPowerInfoPanelController> controller, std::string_view powerCode, int powerStars);

 private:
  void Awake() override;
  void ShowChangedStats(std::string_view powerCode, int powerStars) const;
  void EvolvePower() const { _controller->EvolvePower(); }

  Handle<MyTeamPowerInfoPanelController> _controller;
};

}  // namespace brisquel

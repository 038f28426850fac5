#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

class MyTeamController;

// One slot of the team. A tap puts the selected power into it; with none selected, a double tap empties it.
class MyTeamPowerTeamButton final : public Component {
 public:
  void SetTeamPower(const std::string& powerCode);
  void Clear();

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void Update() override;
  void ChangeTeamPower();
  void ResetClicks();

  int _powerTeamPosition = 0;
  bool _isInTheTeam = false;
  int _clicks = 0;
  float _clickTimer = 0;
  Handle<MyTeamController> _team;
};

}  // namespace brisquel

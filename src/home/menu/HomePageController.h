#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

class Button;

// The middle page: the ways into the game with their dots, the Embers ladder's button and the daily login check.
class HomePageController final : public Component {
 public:
  void LoadNotification() const;

 private:
  void Awake() override;
  void Start() override;
  void SkipEntrance() const;
  void ShowEmbersLadder();
  void FindParts();

  Handle<Button> _showEmbersStepUpButton;
  Handle<Node> _homeButtonsFrames;
  Handle<Node> _cracklePopup;
  Handle<Node> _shopPopup;
  Handle<Node> _showcaseAlert;
  Handle<Node> _teamPowersPanel;
  Handle<Node> _embersAdStepUpPanel;
};

}  // namespace brisquel

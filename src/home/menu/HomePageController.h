#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The middle page: the ways into the game with their dots, the Embers ladder's button and the daily login check.
class HomePageController final : public Component {
 public:
  void LoadNotification() const;

 private:
  void Awake() override;
  void Start() override;
  void SkipEntrance() const;
  void ShowEmbersLadder();

  Handle<Node> _embersAdStepUpPanel;
};

}  // namespace brisquel

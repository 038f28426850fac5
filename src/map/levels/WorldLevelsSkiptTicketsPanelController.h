#pragma once

#include <string>

#include "core/link/Reply.h"
#include "engine/animation/Animator.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "map/energy/EnergyController.h"

namespace brisquel {

class WorldLevelsController;

// Clears a three-star level up to six times without playing it, for a ticket and a point of energy each time.
class WorldLevelsSkiptTicketsPanelController final : public Component {
 private:
  void Awake() override { Load(); }
  void Load();
  void ShowSkipTicketsPanel();
  void CloseSkipTicketsPanel() const;
  void ShowTicketsOwned() const;

  void AddOrSubTickets(int amount);
  void SetLevelsClearedAmount(int amount);
  // Tells the player what is missing.
  bool CheckAffordable(int clears) const;
  void FastClear();
  void FastClearCallback(const Reply& reply);
  Routine StartRewardsAnimation(int golivesGained, int essencesGained);
  void ShowRewards(int golives, int essences) const;

  int PlayerSkipTickets() const;

  Handle<Text> _chapterText;
  Handle<Text> _skipTicketMenuText;
  Handle<Text> _levelsClearedAmountText;
  Handle<Text> _skipTicketsRequiredText;
  Handle<Text> _energyRequiredText;
  Handle<Text> _skipTicketsOwnedText;
  Handle<Text> _energyOwnedText;
  Handle<Animator> _clearedImage;
  Handle<Text> _skipTicketsUsedText;
  Handle<Text> _energyUsedText;
  Handle<Text> _golivesRewardText;
  Handle<Text> _essencesRewardText;
  Handle<WorldLevelsController> _worldLevelsController;
  Handle<EnergyController> _energyController;
  Handle<Node> _skipTicketsPanel;
  Handle<Button> _skipTicketMenuButton;
  Handle<Button> _closeSkipTicketsPanelButton;
  Handle<Node> _clearPanel;
  Handle<Node> _resultPanel;
  std::string _skipTicketCode;
  // The number in its act.
  int _level = 0;
  int _levelsClearedAmount = 1;
};

}  // namespace brisquel

#pragma once

#include "engine/render/Image.h"
#include "map/endless/EndlessLeaderboardsController.h"

namespace brisquel {

// Before an endless run: the choice of background, the personal bests, and the start for a ticket.
class EndlessMenuController final : public Component {
 private:
  void Awake() override;
  void SetPanel();
  void LoadEndlessUI();
  void SetSelectedWorld();
  void SelectPrevBG() { TurnCarousel(-1); }
  void SelectNextBG() { TurnCarousel(1); }
  void TurnCarousel(int steps);
  void Play();
  void PlayCallback() const;
  void ShowLeaderboards();
  Routine LoadLeaderboard();

  Handle<Node> _panel;
  Handle<Image> _selectedBG;
  Handle<Text> _bgNameText;
  Handle<Node> _lock;
  Handle<Button> _playButton;
  Handle<EndlessLeaderboardsController> _endlessLeaderboards;
  bool _isLoadingLeaderboard = false;
  int _selectedBgIndex = 0;
  int _playerTicketsValue = 0;
};

}  // namespace brisquel

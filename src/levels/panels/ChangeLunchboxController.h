#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// The win panel's offer to put a lunchbox that found no free slot in the place of another, for one scroll.
class ChangeLunchboxController final : public Component {
 public:
  // Without an offer beside it, the found lunchbox stands in the middle.
  // Its card, when no swap stands beside it.
  static void Centre(const Handle<Node>& lunchbox) {
    const Handle<Node> card = lunchbox->Parent();
    card->SetPosition({0, card->Position().y});
  }

  // Once the server has agreed: the found lunchbox takes the slot, for a scroll.
  static void ChangeLunchbox(int slot, const std::string& lunchboxCode);

  void SetLunchboxCode(std::string lunchboxCode);
  const std::string& LunchboxCode() const { return _lunchboxCode; }
  // Once the change is kept.
  void ShowChange(int slot);

 private:
  void SetPanel();
  void LoadAdventureLunchboxes();
  void LoadScrolls();
  void ShowChangeLunchboxPanel();
  void ClosePanel() const { _changeLunchboxesPanel->Hide(); }
  Routine PlaySwap(int slot);

  Handle<Node> _changeLunchboxesPanel;
  Handle<Node> _lunchboxesPanel;
  Handle<Node> _lunchboxesContainer;
  std::string _lunchboxCode;
  int _playerScrolls = 0;
};

}  // namespace brisquel

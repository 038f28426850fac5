#pragma once

#include <optional>

#include "core/alerts/ConfirmAlert.h"

namespace brisquel {

class Button;

// The five rewards of a full lunchbox bar. Each can be claimed once, until the player refreshes them all.
class InventoryLunchboxRewardsPanelController final : public Component {
 private:
  void Awake() override;
  void OnEnable() override { Draw(); }
  Handle<Node> Tile(int item) const { return _itemsPanel->ChildAt(item); }
  void Draw() const;
  void SelectItem(int item);
  void DeselectItem();
  void Ask(ConfirmAlert::Question question);
  void CloseAlert() const { _alert->Close(); }
  void ClaimItemCheck();
  void ClaimItem();
  void ClaimItemCallback(int item);
  void RefreshItemsCheck();
  void RefreshItems();
  void RefreshItemsCallback() const;
  void ClosePanel();
  void FindParts();

  Handle<Node> _itemsPanel;
  Handle<Button> _claimButton;
  Handle<Button> _refreshButton;
  Handle<Button> _closePanelButton;
  Handle<ConfirmAlert> _alert;
  std::optional<int> _selectedItemIndex;
};

}  // namespace brisquel

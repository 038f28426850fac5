#pragma once

#include "core/alerts/ConfirmAlert.h"
#include "core/link/Reply.h"

namespace brisquel {

// The drawer's panel that shows one item, turns over to its details, and uses it.
class InventoryShowItemController final : public Component {
 public:
  void OpenItem(std::string itemCode);

 private:
  enum class PanelState { ITEM, DETAILS };

  void Awake() override;
  void LoadItem() const;
  void LoadDetails() const;
  void ShowView(PanelState state);
  void ShowDetailsPanel();
  void ClosePanel();
  void ShowConfirmUseAlert();
  void UseItem();
  void UseItemCallback(const Reply& reply) const;
  void ApplyEffect(const Reply& reply) const;

  Handle<ConfirmAlert> _confirmUseAlert;
  PanelState _panelState = PanelState::ITEM;
  std::string _itemCode;
  std::string _itemName;
};

}  // namespace brisquel

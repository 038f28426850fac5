/*
 * Declares the item panel, whose one public entry is OpenItem; the rest runs from its buttons and
 * from the server's reply. The stored code and name are what drawing and using share, so OpenItem
 * must run before a button is tapped.
 */
#pragma once

#include <vector>

#include "core/alerts/ConfirmAlert.h"
#include "core/link/Reply.h"
#include "rules/Reward.h"

namespace brisquel {

class Button;
class Image;
class Text;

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
  void ShowItemPanel() { ShowView(PanelState::ITEM); }
  void ShowDetailsPanel();
  void ClosePanel();
  void ShowConfirmUseAlert();
  void CloseConfirmUseAlert() const { _confirmUseAlert->Close(); }
  void UseItem();
  // Const because it changes the save and the nodes behind the handles, not the panel's own
  // fields.
  void UseItemCallback(const Reply& reply) const;
  void KeepEffect(const std::vector<rules::Reward>& loot) const;
  void ShowEffect(const std::vector<rules::Reward>& loot) const;
  bool IsMysteryLoot() const;
  void FindParts();

  Handle<Image> _rarityPanel;
  Handle<Text> _itemNameText;
  Handle<Text> _itemAmountText;
  Handle<Image> _itemImage;
  Handle<Node> _itemPanel;
  Handle<Node> _detailsPanel;
  Handle<Text> _itemDescriptionText;
  Handle<Text> _itemEffectsText;
  Handle<Button> _infoButton;
  Handle<Button> _useButton;
  Handle<Button> _closePanelButton;
  // Set by ShowConfirmUseAlert, and needed by CloseConfirmUseAlert after the reply.
  Handle<ConfirmAlert> _confirmUseAlert;
  // Decides whether ClosePanel turns back or hides; ShowView keeps it in step with the visible
  // face.
  PanelState _panelState = PanelState::ITEM;
  std::string _itemCode;
  std::string _itemName;
};

}  // namespace brisquel

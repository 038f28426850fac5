/*
 * Declares the infusion panel and what it remembers between taps: the power it was opened for, the
 * chosen item and the chosen amount of PP. The handles to its nodes are found once in Awake, so
 * that must run before SetPanel.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "team/info/MyTeamIncrementPPItemButton.h"
#include "team/info/MyTeamPowerInfoPanelController.h"

namespace brisquel {

// Turns infusions into PP: the player picks an item, sets an amount of PP and confirms.
class MyTeamIncrementPPPanelController final : public Component {
 public:
  // Every opening starts with no item selected.
  void SetPanel(Handle<MyTeamPowerInfoPanelController> controller, std::string powerCode, std::string powerRarity,
                int currentPP, int nextPPUpgradeCost);

 private:
  using Item = Handle<MyTeamIncrementPPItemButton>;

  void Awake() override;
  void PlaceItems() const;
  void SelectPPItem(const Item& item);
  void AddPP();
  void SubPP();
  void SetPP(const std::string& input);
  void PumpUp();
  void PumpUpCallback(const std::string& item, int added);
  void ResetPanel();
  void SetAmount(int pp);
  void ShowAmountInField() const;

  // Tells the player when there is none.
  bool RequireItem() const;
  int ConversionFactor(std::string_view item) const;
  // The most PP that the chosen item's loaded holding buys, rounded down: 25 infusions at 10 per
  // PP give 2. It reads the selected item, so there must be one.
  int AffordablePP() const {
    return std::max(_selectedItem->ItemAmount(), 0) / ConversionFactor(_selectedItem->ItemCode());
  }
  void ShowShortage() const;
  void ShowToast(std::string_view text) const;

  Handle<MyTeamPowerInfoPanelController> _controller;
  std::array<Item, 2> _itemsPanels;
  // Empty while nothing is chosen, otherwise one of the two in _itemsPanels.
  Item _selectedItem;
  std::string _powerCode;
  std::string _powerRarity;
  int _currentPP = 0;
  int _nextPPUpgradeCost = 0;
  // In PP, not infusions; 0 means that no amount is chosen.
  int _ppIncrementAmount = 0;

  Handle<Node> _selectedItemCheckbox;
  Handle<TextField> _ppInputField;
  // The field's placeholder, which doubles as the display of the chosen amount.
  Handle<Text> _amountPrompt;
  std::string _promptText;
  Color _promptColor;
  Handle<Text> _ppText;
  Handle<Image> _ppBar;
  Handle<Button> _pumpUpButton;
};

}  // namespace brisquel

/*
 * Lets the player turn infusions into PP for one power. Awake builds the two item buttons once,
 * and SetPanel then loads each opening's power and holdings. The step buttons and the typed field
 * all end in SetAmount, which redraws the total, the bar and the confirm button together. PumpUp
 * sends the chosen amount to the server, and only its callback takes the infusions, adds the PP
 * and hands over to the card.
 */
#include "team/info/MyTeamIncrementPPPanelController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/powers/PowerCardPanel.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "rules/PowerPoints.h"
#include "team/info/HeldOfNeeded.h"

namespace brisquel {
namespace {

constexpr char kIncrementPath[] = "/api/myTeam/incrementPP.php?pValue=";
constexpr char kItemsKey[] = "myTeam.incrementPP.items";
constexpr char kDefaultItems[] = "C22,C23";
constexpr int kStep = 50;
constexpr float kItemsY = -100;
constexpr float kPairedItemX = 200;

// An amount as the player may type it: blanks around it and a sign before it are allowed, as in " +50 ".
std::optional<int> ParseTypedAmount(std::string_view input) {
  std::string_view text = Trim(input);
  // A digit must follow the plus, so "+-5" and "+ 5" are turned down here instead of reaching the
  // parser as "-5" or " 5".
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // isdigit is undefined for a negative char, which a byte of non-ASCII text can be, hence the
    // cast.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front())) == 0) return std::nullopt;
  }
  return TryParseInt(text);
}

}  // namespace

void MyTeamIncrementPPPanelController::Awake() {
  _selectedItemCheckbox = Child("SelectedItemMark");
  _ppInputField = Child<TextField>("PPInputField");
  _ppText = Child<Text>("Progress/Label");
  _ppBar = Child<Image>("Progress/Fill");

  // The list needs a code for each button, as reading past its end throws; codes beyond the second
  // are ignored.
  const auto codes = Split(GameSaveManager::LoadValueFromFile(kItemsKey, kDefaultItems), ",");
  for (size_t index = 0; index < _itemsPanels.size(); ++index) {
    const auto item = Child(fmt::format("Item{}", index))->Add<MyTeamIncrementPPItemButton>();
    item->SetItem(codes.at(index));
    item->Get<Button>()->OnClick(this, &MyTeamIncrementPPPanelController::SelectPPItem, item);
    _itemsPanels[index] = item;
  }
  _ppInputField->EditEnded().Add(this, &MyTeamIncrementPPPanelController::SetPP);
  _amountPrompt = _ppInputField->Child<Text>("Placeholder");
  // The prompt's own words and colour are read before any SetAmount, which writes amounts over
  // them.
  _promptText = _amountPrompt->GetText();
  _promptColor = _amountPrompt->GetColor();
  Child<Button>("AddPPButton")->OnClick(this, &MyTeamIncrementPPPanelController::AddPP);
  Child<Button>("SubPPButton")->OnClick(this, &MyTeamIncrementPPPanelController::SubPP);
  _pumpUpButton = Child<Button>("PumpUpButton");
  _pumpUpButton->OnClick(this, &MyTeamIncrementPPPanelController::PumpUp);
  Child<Button>("CloseIncrementPPButton")->OnClick(this, &MyTeamIncrementPPPanelController::Hide);
}

void MyTeamIncrementPPPanelController::SetPanel(Handle<MyTeamPowerInfoPanelController> controller,
                                                std::string powerCode, std::string powerRarity, int currentPP,
                                                int nextPPUpgradeCost) {
  _controller = std::move(controller);
  _powerCode = std::move(powerCode);
  _powerRarity = std::move(powerRarity);
  _currentPP = currentPP;
  // Must be above 0, since SetAmount divides by it. PowerProgress gives 0 at the star maximum,
  // where the card hides the button that opens this panel.
  _nextPPUpgradeCost = nextPPUpgradeCost;
  Child<Image>("Glass")->SetSprite(
      AssetBundlesManager::GetSprite(PowerCardPanel::kBundle, _powerRarity + "IncrementPPGlass"));
  // This also reloads the holdings, which an earlier pump-up may have lowered.
  PlaceItems();
  ResetPanel();
}

void MyTeamIncrementPPPanelController::PlaceItems() const {
  // An SP power is offered the first item alone, centred at x 0. Other rarities get both, at -200
  // and 200.
  const bool offersBoth = _powerRarity != rules::kRaritySp;
  const auto& [first, second] = _itemsPanels;
  first->GetNode()->SetPosition({offersBoth ? -kPairedItemX : 0, kItemsY});
  second->GetNode()->SetPosition({kPairedItemX, kItemsY});
  second->SetShown(offersBoth);
  for (const Item& item : _itemsPanels) item->LoadItemAmount();
}

void MyTeamIncrementPPPanelController::SelectPPItem(const Item& item) {
  // A second tap on the chosen item takes the choice back.
  if (item == _selectedItem) return ResetPanel();
  _selectedItem = item;
  // Another item has its own holding and rate, so the old amount may not be affordable with it.
  // The selection is set before this call because SetAmount checks against it.
  SetAmount(0);
  _selectedItemCheckbox->SetPosition(item->GetNode()->Position());
  _selectedItemCheckbox->Show();
}

void MyTeamIncrementPPPanelController::AddPP() {
  if (!RequireItem()) return;
  // With 120 PP affordable, taps give 50 and 100, and the third is refused because only 20 are
  // left. With 30 affordable the step shrinks to 30, so one tap sets it all; with none it is 0 and
  // the shortage is told.
  const int step = std::min(kStep, AffordablePP());
  if (step == 0 || step > AffordablePP() - _ppIncrementAmount) return ShowShortage();
  SetAmount(_ppIncrementAmount + step);
}

void MyTeamIncrementPPPanelController::SubPP() {
  // Stops at 0: from 30, a tap gives 0 and not -20.
  if (RequireItem()) SetAmount(std::max(_ppIncrementAmount - kStep, 0));
}

void MyTeamIncrementPPPanelController::SetPP(const std::string& input) {
  if (!RequireItem()) return;
  const auto typed = ParseTypedAmount(input);
  // Unreadable input counts as 0, a negative number is raised to 0 and a large one is lowered: 500
  // typed with 120 affordable sets 120. clamp needs a ceiling of at least its floor, so a negative
  // holding must not reach it.
  SetAmount(std::clamp(typed.value_or(0), 0, AffordablePP()));
  _ppInputField->SetText("");
  if (!typed) ShowToast("Not a number");
}

void MyTeamIncrementPPPanelController::PumpUp() {
  // The button can be tapped even when it looks disabled, so each condition is checked again here
  // and gets its own toast. Nothing is spent until the server replies.
  if (!RequireItem()) return;
  if (_ppIncrementAmount <= 0) return ShowToast("Please select an amount greater than 0");
  if (_ppIncrementAmount > AffordablePP()) return ShowShortage();
  const std::string item = _selectedItem->ItemCode();
  NetworkManager::ServerRequest(
      kIncrementPath, {_powerCode, item, _ppIncrementAmount},
      Bind(this, &MyTeamIncrementPPPanelController::PumpUpCallback, item, _ppIncrementAmount));
}

// The item and amount are those of the request, and the power is kept before anything is drawn, so that a reply whose
// screen has gone keeps the whole pump-up.
void MyTeamIncrementPPPanelController::PumpUpCallback(const std::string& item, int added) {
  // The amount is in PP and the price in infusions: at a rate of 10 infusions per PP, adding 50
  // takes 500.
  GameManagerScript::UpdateCurrency(item, -ConversionFactor(item) * added);
  // Comes after the currency change, so that the sync inside it follows both. It must also precede
  // ShowAddedPP, which redraws the card from the save.
  MyTeamPowerInfoPanelController::IncrementPowerPP(_powerCode, added);
  // The panel goes first, so that the power's toast finds the card's own controls uncovered.
  Hide();
  _controller->ShowAddedPP(added);
}

void MyTeamIncrementPPPanelController::ResetPanel() {
  // Cleared before SetAmount, which then makes the confirm button look disabled without reading an
  // item.
  _selectedItem = {};
  SetAmount(0);
  _selectedItemCheckbox->Hide();
}

// The only place that changes the chosen amount, so that the text, bar, field and button agree
// with it. With 300 PP, 50 chosen and 500 needed, they show 350 of 500 and a bar at 0.7.
void MyTeamIncrementPPPanelController::SetAmount(int pp) {
  _ppIncrementAmount = pp;
  // Widened before the addition, so that two large ints can't overflow.
  const int64_t total = int64_t{_currentPP} + pp;
  _ppText->SetText(HeldOfNeeded(total, _nextPPUpgradeCost));
  _ppBar->SetFillAmount(static_cast<float>(total) / static_cast<float>(_nextPPUpgradeCost));
  ShowAmountInField();
  // Its tap still says what is missing.
  _pumpUpButton->SetLooksDisabled(!_selectedItem || pp <= 0 || pp > AffordablePP());
}

// A typed amount empties the field for the next one. The field still shows the amount that is set, however it was
// set, in the look of typed text; with none it asks for one.
void MyTeamIncrementPPPanelController::ShowAmountInField() const {
  const bool chosen = _ppIncrementAmount > 0;
  _amountPrompt->SetText(chosen ? GameManagerScript::NumericFormat(_ppIncrementAmount) : _promptText);
  // The amount borrows the colour of the field's typed text, so that it doesn't look like a
  // prompt.
  _amountPrompt->SetColor(chosen ? _ppInputField->Child<Text>("Text")->GetColor() : _promptColor);
}

bool MyTeamIncrementPPPanelController::RequireItem() const {
  if (!_selectedItem) ShowToast("Please select an item");
  return static_cast<bool>(_selectedItem);
}

// A rarity and item without a listed rate count as one infusion per PP, which also gives
// AffordablePP a divisor.
int MyTeamIncrementPPPanelController::ConversionFactor(std::string_view item) const {
  return rules::InfusionsPerPP(_powerRarity, item).value_or(1);
}

// Needs a selected item, so callers go through RequireItem first.
void MyTeamIncrementPPPanelController::ShowShortage() const {
  ShowToast("Not enough " + GeneralInfo::GetCurrencyName(_selectedItem->ItemCode()));
}

void MyTeamIncrementPPPanelController::ShowToast(std::string_view text) const {
  AlertPopupManager::ShowActiveTextAlert(text, GetNode());
}

}  // namespace brisquel

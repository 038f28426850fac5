/*
 * Builds a question from a template, shows an optional price and runs the callback that belongs to
 * the player's answer. Ask fills in the node and stores the question on the component; Confirm,
 * Cancel and Dismiss later take their callbacks from it. Closing goes through Close, whose _closed
 * flag keeps a second press from giving a second answer.
 */
#include "core/alerts/ConfirmAlert.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/MainCanvas.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {
namespace {

// How far the message moves up to make room for a price.
constexpr float kCostRowLift = 55;
constexpr const char* kSpendLook = "Button-spend";

}  // namespace

Handle<ConfirmAlert> ConfirmAlert::Ask(Question question) {
  const auto parent = question.parent ? question.parent : MainCanvas();
  const auto node = AssetBundlesManager::Instantiate(kAlertsBundle, "InfoAlert", parent);
  node->SetWorldPosition({0, 0});
  if (!question.name.empty()) node->SetName(question.name);
  if (!question.confirmLabel.empty()) node->Child<Text>("Confirm/Label")->SetText(question.confirmLabel);
  if (!question.cancelLabel.empty()) node->Child<Text>("Cancel/Label")->SetText(question.cancelLabel);
  // A price without a currency code does not change the button by itself: {"25", ""} keeps the
  // template's look unless spends is set.
  if (question.spends || (question.cost && !question.cost->currency.empty()))
    node->Child<Image>("Confirm")->SetSprite(AssetBundlesManager::GetSprite("kit", kSpendLook));

  const auto alert = node->Get<ConfirmAlert>();
  alert->SetMessage(question.message);
  if (question.cost) alert->SetCost(*question.cost);
  // Moved last, because the lines above still read from the question.
  alert->_question = std::move(question);
  return alert;
}

void ConfirmAlert::SetMessage(std::string_view message) {
  Child<Text>("Message")->SetText(message);
}

void ConfirmAlert::SetCost(const Cost& cost) {
  const auto row = Child("Cost");
  // A hidden row means that this is the first price. Later calls change only the amount and the
  // icon; otherwise each of them would lift the message again.
  if (!row->IsShown()) {
    const auto message = Child("Message");
    message->SetPosition(message->Position() + Vec2{0, kCostRowLift});
    // The height shrinks by twice the lift. For a message placed by its middle, at 0 and 300 high,
    // the span of -150 to 150 becomes -40 to 150: the top edge stays and the room opens below.
    message->SetSize(message->Size() - Vec2{0, 2 * kCostRowLift});
    row->Show();
  }
  row->Child<Text>("Amount")->SetText(cost.text);
  const auto icon = row->Child<Image>("Icon");
  icon->SetShown(!cost.currency.empty());
  if (!cost.currency.empty()) icon->SetSprite(AssetBundlesManager::GetSprite("generic_ui_currency", cost.currency));
}

void ConfirmAlert::HideButtons() {
  Child("Confirm")->Hide();
  Child("Cancel")->Hide();
}

void ConfirmAlert::Close() {
  // The flag makes any further press on this alert do nothing, even if one arrives before the node
  // is gone.
  _closed = true;
  DestroyNode();
}

void ConfirmAlert::Confirm() {
  if (!_question.staysOpen) return CloseWith(_question.onConfirm);
  // With staysOpen each press runs the callback again until the caller closes the alert.
  if (!_closed && _question.onConfirm) _question.onConfirm();
}

void ConfirmAlert::Dismiss() {
  // HideButtons hides Cancel too, so after it a tap beside the alert no longer closes it.
  if (Child("Cancel")->IsShown()) CloseWith(_question.onDismiss);
}

// Takes the action by value because OnDestroy empties _question, which would otherwise destroy the
// function before or during its call. The alert is closed before the action runs, and an empty
// action just closes it.
void ConfirmAlert::CloseWith(std::function<void()> action) {
  if (_closed) return;
  Close();
  if (action) action();
}

}  // namespace brisquel

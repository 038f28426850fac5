#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brisquel {

// The template "InfoAlert": a question with two answers and, if asked for, a price.
//   ConfirmAlert::Ask({.message = "Do you want to refresh items ?",
//                      .onConfirm = Bind(this, &Shop::Refresh),
//                      .cost = {{"25", rules::currency::kEmbers}}});
class ConfirmAlert final : public Component {
 public:
  struct Cost {
    std::string text;
    // The code of the icon; empty for none.
    std::string currency;
  };

  struct Question {
    std::string message;
    std::function<void()> onConfirm;
    // The second button. It always closes the alert.
    std::function<void()> onCancel;
    // A tap beside the alert, which closes it.
    std::function<void()> onDismiss;
    // Empty labels are "YES" and "NO".
    std::string confirmLabel;
    std::string cancelLabel;
    std::optional<Cost> cost;
    // The YES is gold when it spends something: a price in a currency, or an item of the player's.
    bool spends = false;
    // The main canvas when empty. The alert is always in the middle of the screen.
    Handle<Node> parent;
    // For the node, when something finds it by name.
    std::string name;
    // Confirming leaves the alert up, for the caller to Close.
    bool staysOpen = false;
  };

  static Handle<ConfirmAlert> Ask(Question question);

  void SetMessage(std::string_view message);
  void SetCost(const Cost& cost);
  // Leaves the message alone, with no way to close it.
  void HideButtons();
  void Close();

  // The template's buttons.
  void Confirm();
  void Cancel() { CloseWith(_question.onCancel); }
  void Dismiss();

 private:
  void CloseWith(std::function<void()> action);
  void OnDestroy() override { _question = {}; }

  Question _question;
  bool _closed = false;
};

}  // namespace brisquel

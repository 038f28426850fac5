#pragma once

#include "core/game/GameManagerScript.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/Amounts.h"
#include "rules/Currencies.h"

namespace brisquel {

// The endless page: the tickets in hand, and the way to the endless menu.
class ExtraPageController final : public Component {
 private:
  void Awake() override {
    _endlessButton = Child<Button>("EndlessButton");
    _endlessButton->Child<Text>("Tickets/Label")->SetText(BalanceText(rules::currency::kEndlessTicket));
    _endlessButton->OnClick(this, [] { GameManagerScript::LoadScene("EndlessMenu"); });
  }

  Handle<Button> _endlessButton;
};

}  // namespace brisquel

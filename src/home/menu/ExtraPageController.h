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
    Child<Text>("EndlessButton/Tickets/Label")->SetText(BalanceText(rules::currency::kEndlessTicket));
    Child<Button>("EndlessButton")->OnClick(this, [] { GameManagerScript::LoadScene("EndlessMenu"); });
  }
};

}  // namespace brisquel

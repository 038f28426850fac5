#include "core/widgets/DisabledLook.h"

namespace brisquel {

void DisabledLook::While(const Handle<Button>& button, std::function<bool()> cannotAct) {
  Handle<DisabledLook> look = button->GetNode()->TryGet<DisabledLook>();
  if (!look) look = button->GetNode()->Add<DisabledLook>();
  look->_cannotAct = std::move(cannotAct);
  look->Update();
}

void DisabledLook::UntilEntered(const Handle<Button>& button, const Handle<TextField>& field, int fewestLetters) {
  While(button, [field, fewestLetters] { return std::ssize(field->GetText()) < fewestLetters; });
}

void DisabledLook::Update() {
  if (!_cannotAct) return;
  const auto button = Get<Button>();
  const bool cannot = _cannotAct();
  if (button->LooksDisabled() != cannot) button->SetLooksDisabled(cannot);
}

}  // namespace brisquel

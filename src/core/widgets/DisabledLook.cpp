/*
 * Keeps one watcher on each button, which puts its question every frame but touches the button
 * only when the answer changes.
 */
#include "core/widgets/DisabledLook.h"

#include <utility>

namespace brisquel {

void DisabledLook::While(const Handle<Button>& button, std::function<bool()> cannotAct) {
  Handle<DisabledLook> look = button->GetNode()->TryGet<DisabledLook>();
  if (!look) look = button->GetNode()->Add<DisabledLook>();
  look->_cannotAct = std::move(cannotAct);
  // Forgets the last answer, so the Update below sets the look even if the new question gives the
  // same one.
  look->_asked.reset();
  look->Update();
}

void DisabledLook::UntilEntered(const Handle<Button>& button, const Handle<TextField>& field, int fewestLetters) {
  While(button, [field, fewestLetters] { return std::ssize(field->GetText()) < fewestLetters; });
}

void DisabledLook::Update() {
  if (!_cannotAct) return;
  const bool cannot = _cannotAct();
  if (std::exchange(_asked, cannot) != cannot) Get<Button>()->SetLooksDisabled(cannot);
}

}  // namespace brisquel

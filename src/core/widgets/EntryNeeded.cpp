/*
 * Keeps one watcher on a button, compares the field's length with the minimum every frame, and
 * corrects the look when it differs.
 */
#include "core/widgets/EntryNeeded.h"

namespace brisquel {

void EntryNeeded::Watch(const Handle<Button>& button, const Handle<TextField>& field, int fewestLetters) {
  Handle<EntryNeeded> watch = button->GetNode()->TryGet<EntryNeeded>();
  if (!watch) watch = button->GetNode()->Add<EntryNeeded>();
  // A second Watch on the same button replaces the field and the minimum.
  watch->_field = field;
  watch->_fewestLetters = fewestLetters;
  watch->Update();
}

void EntryNeeded::Update() {
  const auto button = Get<Button>();
  const bool missing = std::ssize(_field->GetText()) < _fewestLetters;
  if (button->LooksDisabled() != missing) button->SetLooksDisabled(missing);
}

}  // namespace brisquel

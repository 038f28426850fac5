/*
 * Edits one line of text, held as separate letters with a caret index between them. A shared Focus
 * names the field that DispatchKeys feeds; a touch elsewhere ends its edit. Typed text and SetText
 * both go through Insert, so the same filter and limit hold for both. ShowText has to follow each
 * change of the letters, and LateUpdate places the caret.
 */
#include "engine/ui/TextField.h"

#include <cctype>

#include "engine/base/Shared.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Pointer.h"

namespace brisquel {
namespace {

constexpr std::string_view kLabel = "Text";
constexpr std::string_view kPlaceholder = "Placeholder";
constexpr int kDefaultLimit = 100;
constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

struct Focus {
  Handle<TextField> field;
};

bool ContinuesLetter(char byte) {
  // In UTF-8 the bytes after a character's first have 10 as their top two bits: 0xa9 & 0xc0 is
  // 0x80.
  return (byte & 0xc0) == 0x80;
}

}  // namespace

void TextField::Configure(const Props& props) {
  Control::Configure(props);
  _limit = props.Int("limit", kDefaultLimit);
  _allowed = props.Choice<Allowed>("allow", {"any", "digits", "alphanumeric"});
  _call = BoundCall(props);
}

std::string TextField::GetText() const {
  return Join(_letters, "");
}

void TextField::SetText(std::string_view text) {
  _letters.clear();
  _caretIndex = 0;
  Insert(text);
  ShowText();
}

void TextField::BeginEdit() {
  if (_editing) return;
  // Focus is not cleared when an edit ends, so the other may be this very field. Its EndEdit then
  // returns at once, because _editing is not set until below.
  if (const auto other = std::exchange(Shared<Focus>().field, this)) other->EndEdit();
  if (!_caret) MakeCaret();
  _editing = true;
  _caretIndex = LetterCount();
  ShowText();
}

void TextField::EndEdit() {
  if (!_editing) return;
  // Stops first, so that a handler which calls EndEdit again does not report the edit twice.
  // OnDisable calls StopEditing alone and so reports nothing.
  StopEditing();
  Guarded([this] { _call.Invoke(*GetNode()); });
  _editEnded.Fire(GetText());
}

void TextField::StopEditing() {
  _editing = false;
  if (_caret) _caret->SetAlpha(0);
}

void TextField::DispatchKeys() {
  const Handle<TextField> field = Shared<Focus>().field;
  if (!field || !field->_editing) return;
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // Asked for each key, since Enter or a handler may end the edit midway; the remaining keys are
    // then dropped.
    if (field->_editing && field->Responds()) field->HandleKey(stroke);
  }
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && Pointer::ControlAt(touch.position) != field) field->EndEdit();
  }
}

void TextField::HandlePress(Vec2 point) {
  BeginEdit();
  const auto label = Child<Text>(kLabel);
  const float x = label->GetNode()->ToWorld().Inverse().Point(point).x;
  const auto distance = [&](int index) { return std::abs(label->CaretPosition(index).x - x); };
  _caretIndex = LetterCount();
  while (_caretIndex > 0 && distance(_caretIndex - 1) < distance(_caretIndex)) --_caretIndex;
  ShowText();
}

void TextField::HandleKey(const Keystroke& stroke) {
  switch (stroke.key) {
    case Key::Text:
      Insert(stroke.text);
      break;
    case Key::Backspace:
      // The caret steps back first: at index 3 it goes to 2 and letter 2 is erased.
      if (_caretIndex > 0) _letters.erase(_letters.begin() + --_caretIndex);
      break;
    case Key::Delete:
      if (_caretIndex < LetterCount()) _letters.erase(_letters.begin() + _caretIndex);
      break;
    case Key::Left:
      _caretIndex = std::max(_caretIndex - 1, 0);
      break;
    case Key::Right:
      _caretIndex = std::min(_caretIndex + 1, LetterCount());
      break;
    case Key::Home:
      _caretIndex = 0;
      break;
    case Key::End:
      _caretIndex = LetterCount();
      break;
    case Key::Enter:
    case Key::Escape:
      return EndEdit();
  }
  ShowText();
}

void TextField::Insert(std::string_view text) {
  while (!text.empty() && LetterCount() < _limit) {
    // The search starts at the second byte, so each pass takes at least one byte and the loop ends
    // even on malformed text.
    const size_t length = std::find_if_not(text.begin() + 1, text.end(), ContinuesLetter) - text.begin();
    // A refused letter is skipped and the rest still goes in: "a1b2" leaves "12" in a field for
    // digits.
    if (Allows(text.front())) _letters.emplace(_letters.begin() + _caretIndex++, text.substr(0, length));
    text.remove_prefix(length);
  }
}

bool TextField::Allows(char firstByte) const {
  // The character tests are undefined for negative values, which a plain char may hold for bytes
  // from 0x80 up.
  const auto byte = static_cast<unsigned char>(firstByte);
  if (_allowed == Allowed::Any) return !std::iscntrl(byte);
  return _allowed == Allowed::Digits ? std::isdigit(byte) : std::isalnum(byte);
}

void TextField::ShowText() {
  Child<Text>(kLabel)->SetText(GetText());
  if (const auto placeholder = GetNode()->FindChild(kPlaceholder)) placeholder->SetShown(_letters.empty());
  // Restarts the blink, so the caret is visible right after each key.
  _blinkStart = Time::RealNow();
}

// The caret is the field's last child, so that it is drawn over the placeholder, which stands where it starts.
void TextField::MakeCaret() {
  const auto label = Child<Text>(kLabel);
  _caret = Node::Create("Caret", GetNode());
  _caret->SetSize({kCaretWidth, label->FontSize()});
  _caret->Add<Image>()->SetColor(label->GetColor());
}

void TextField::LateUpdate() {
  if (!_editing) return;
  const auto label = Child<Text>(kLabel);
  // The caret is the field's child, so the place is converted from the label's space to its
  // parent's.
  _caret->SetPosition(label->GetNode()->ToParent().Point(label->CaretPosition(_caretIndex)));
  _caret->SetAlpha(std::fmod(Time::RealNow() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
}

}  // namespace brisquel

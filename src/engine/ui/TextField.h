#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/BoundCall.h"
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace brisquel {

class Text;

// One line that the player types, shown by its child "Text". A child "Placeholder" stands in while it is empty.
class TextField final : public Control {
 public:
  std::string GetText() const;
  // Keeps only what the player could have typed.
  void SetText(std::string_view text);

  void BeginEdit();
  void EndEdit();
  // Fired once for each edit: at Enter or Escape, or as a finger comes down elsewhere, so before that button's click.
  Event<std::string>& EditEnded() { return _editEnded; }

  // Gives this frame's keys to the field that is being edited.
  static void DispatchKeys();

 private:
  enum class Allowed { Any, Digits, Alphanumeric };

  void Configure(const Props& props) override;
  void Awake() override { ShowText(); }
  void OnDisable() override { StopEditing(); }
  void LateUpdate() override;
  void HandlePress(Vec2 point) override;

  void HandleKey(const Keystroke& stroke);
  void Insert(std::string_view text);
  bool Allows(char firstByte) const;
  void StopEditing();
  void ShowText();
  void MakeCaret();
  int LetterCount() const { return static_cast<int>(_letters.size()); }

  // Each is one character of UTF-8.
  std::vector<std::string> _letters;
  int _limit = 0;
  Allowed _allowed = Allowed::Any;
  BoundCall _call;
  Event<std::string> _editEnded;

  bool _editing = false;
  int _caretIndex = 0;
  double _blinkStart = 0;
  Handle<Node> _caret;
};

}  // namespace brisquel

#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"

namespace brisquel {

// Plays a stored dialogue, one line for each tap, with the speakers taking turns on the left and the right.
class DialoguesController final : public Component {
 public:
  // Makes the player on the main canvas. It is hidden between dialogues, and can play any number of them.
  static Handle<DialoguesController> Create();

  // The callback runs once, when the dialogue has ended or been skipped; it may start the next one.
  // A dialogue that is not stored ends at once.
  void InitDialog(std::string_view dialogueCode, std::function<void()> endDialogueCallback, bool skippable);

 private:
  void Awake() override;

  void SetNextText();
  void SkipDialogue();
  void EndDialogue();
  void Close();

  void UpdateDialogue();
  void ChangeSpeaker(std::string_view character);
  Handle<Node> Portrait(int slot) const;
  Routine TypeLine();
  void FinishLine();

  Json _dialogueJson;
  std::function<void()> _endDialogueCallback;
  // The slot of the speaker, 1 or 2; 0 before the first line.
  int _currentCharacterIndex = 0;
  // The line to show next.
  int _currentDialogueIndex = 0;
  bool _dialogueTextAnimEnded = false;
  RoutineHandle _bodyTextAnimRoutine;
  RoutineHandle _ending;
};

}  // namespace brisquel

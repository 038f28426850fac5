/*
 * Shows a dialogue stored as JSON, one line at a time. InitDialog clears what the last dialogue
 * left and shows the first line. A tap on the box then completes a line that is still being typed,
 * or else moves to the next; after the last one the box fades out, the node hides and the callback
 * runs. One routine types the letters and another waits out the fade.
 */
#include "core/dialogue/DialoguesController.h"

#include <fmt/format.h>

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/MainCanvas.h"
#include "core/save/GameSaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"

namespace brisquel {

constexpr char kPortraitsBundle[] = "dialogues_ui_characters";
constexpr char kSoundsBundle[] = "dialogues_sfx_generic";

constexpr char kBox[] = "DialogueBox";
constexpr char kSkipButton[] = "SkipDialogueButton";
constexpr char kBody[] = "Line";
constexpr char kNextArrow[] = "NextArrow";

constexpr float kSecondsPerLetter = 0.02f;
constexpr float kFadeOutSeconds = 0.15f;

namespace {

void PlaySounds(const Json& line) {
  if (const auto effect = line.Find("sfx")) MusicManager::PlayBundleEffect(kSoundsBundle, effect->Text());
  if (const auto music = line.Find("soundtrack")) {
    MusicManager::PlayMusic(music->Text(), AssetBundlesManager::GetAsset<AudioClip>(kSoundsBundle, music->Text()));
  }
}

}  // namespace

Handle<DialoguesController> DialoguesController::Create() {
  return OpenPopup<DialoguesController>("generic_ui_dialogues", "DialogueScene");
}

void DialoguesController::Awake() {
  Child<Button>(kBox)->OnClick(this, &DialoguesController::SetNextText);
  Child<Button>(kSkipButton)->OnClick(this, &DialoguesController::SkipDialogue);
}

void DialoguesController::InitDialog(std::string_view dialogueCode, std::function<void()> endDialogueCallback,
                                     bool skippable) {
  // Both may be left from the dialogue before: the typing would go on in the new text, and a
  // pending ending would hide the new dialogue and run its callback early.
  _bodyTextAnimRoutine.Stop();
  _ending.Stop();
  Show();
  Get<Animator>()->Play("StartDialogueFadeAnim");
  _endDialogueCallback = std::move(endDialogueCallback);
  Child(kSkipButton)->SetShown(skippable);
  Child<Button>(kBox)->SetInteractable(true);

  _currentCharacterIndex = 0;
  _currentDialogueIndex = 0;
  Portrait(1)->Hide();
  Portrait(2)->Hide();

  // Text that does not parse becomes an empty object, which goes straight to the ending, so that
  // the callback still runs.
  _dialogueJson = Json::TryParse(GameSaveManager::LoadDialogue(dialogueCode, "")).value_or(Json::Object());
  if (_dialogueJson.Size() == 0) return EndDialogue();
  UpdateDialogue();
}

void DialoguesController::SetNextText() {
  if (!_dialogueTextAnimEnded) return FinishLine();
  // The index is already one past the line on show: with three lines, "0" to "2", it is 3 once the
  // last is up, and the next tap ends the dialogue.
  if (_currentDialogueIndex >= _dialogueJson.Size()) return EndDialogue();
  UpdateDialogue();
}

void DialoguesController::SkipDialogue() {
  // A second press during the fade would start the ending over.
  if (_ending.IsRunning()) return;
  FinishLine();
  EndDialogue();
}

void DialoguesController::EndDialogue() {
  Child<Button>(kBox)->SetInteractable(false);
  Get<Animator>()->Play("EndDialogueFadeAnim");
  _ending = After(kFadeOutSeconds, &DialoguesController::Close);
}

// Hides before it calls back, or it would hide a dialogue that the callback starts.
void DialoguesController::Close() {
  Hide();
  // The member is emptied before the call, so that a callback that starts another dialogue can
  // store a new one here and keep it.
  if (const auto callback = std::exchange(_endDialogueCallback, nullptr)) callback();
}

void DialoguesController::UpdateDialogue() {
  const Json line = _dialogueJson[std::to_string(_currentDialogueIndex++)];
  Child<Text>(kBody)->SetRichText(line["dialogue"].Text());
  _bodyTextAnimRoutine = StartRoutine(TypeLine());

  if (const auto character = line.Find("character")) {
    ChangeSpeaker(character->Text());
  } else {
    // A line without a character stays with the speaker before it, who only changes pose.
    // Portraits stand in slots 1 and 2 and the index starts at 0, so the first line has to name
    // its character.
    Portrait(_currentCharacterIndex)->Get<Animator>()->Play("CharacterChangePoseAnim");
  }
  const Sprite pose = AssetBundlesManager::GetSprite(kPortraitsBundle, line["characterSprite"].Text());
  // This follows the change of speaker, or the new pose would go to the portrait that is leaving.
  Portrait(_currentCharacterIndex)->Get<Image>()->SetSprite(pose);
  PlaySounds(line);
}

void DialoguesController::ChangeSpeaker(std::string_view character) {
  const auto move = [this](std::string_view way) {
    Portrait(_currentCharacterIndex)
        ->Get<Animator>()
        ->Play(fmt::format("Character{}{}Anim", _currentCharacterIndex, way));
  };
  if (_currentCharacterIndex != 0) move("Exit");
  // The slots go 0, 1, 2, 1 and so on. From 1, the moves are "Character1ExitAnim" and then
  // "Character2EnterAnim". The side changes even when a line names the same character again.
  _currentCharacterIndex = _currentCharacterIndex == 1 ? 2 : 1;
  Portrait(_currentCharacterIndex)->Show();
  move("Enter");

  const Handle<Node> plate = Child("Speaker");
  plate->Get<Text>()->SetText(GameSaveManager::LoadValueFromFile(fmt::format("characters.name.{}", character), ""));
  plate->Get<Animator>()->Play(fmt::format("Speaker{}", _currentCharacterIndex));
}

Handle<Node> DialoguesController::Portrait(int slot) const {
  return Child(fmt::format("Character{}", slot));
}

// By the clock, since a letter takes little more than a frame.
Routine DialoguesController::TypeLine() {
  _dialogueTextAnimEnded = false;
  Child(kNextArrow)->Hide();
  const auto body = Child<Text>(kBody);
  const double start = Time::Now();
  // At 0.02 seconds a letter, 0.05 seconds after the start shows 2 letters, however many frames
  // that took. The loop ends once the count passes the length of the text.
  for (int letters = 0; letters <= body->LetterCount();
       letters = static_cast<int>((Time::Now() - start) / kSecondsPerLetter)) {
    body->SetVisibleLetters(letters);
    co_await NextFrame();
  }
  FinishLine();
}

// Reached from a tap or a skip that cuts the typing short, and from the end of TypeLine itself.
// The flag makes the next tap move on instead of finishing the line again.
void DialoguesController::FinishLine() {
  _bodyTextAnimRoutine.Stop();
  _dialogueTextAnimEnded = true;
  Child<Text>(kBody)->SetVisibleLetters(Text::kAllLetters);
  Child(kNextArrow)->Show();
}

}  // namespace brisquel

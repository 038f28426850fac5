/*
 * Tells the tale that opens the prologue. Waking gathers the text, then starts the title and the
 * loading of the pops' bundles side by side. The title gives way to a text crawl, which ends by
 * itself or at the skip button; both ways meet in FadeCrawl, which leads to the first dialogue and
 * from there to StartGame.
 */
#include "story/prologue/TutorialPrologueController.h"

#include "core/audio/MusicManager.h"
#include "core/game/MainCanvas.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "story/Tutorial.h"
#include "story/prologue/PopKinds.h"

namespace brisquel {
namespace {

constexpr char kTextKeys[] = "tutorial.prologue.";
constexpr int kUsualParagraphs = 6;

constexpr float kTitleSeconds = 2.5f;
constexpr float kBeforeCrawl = 0.5f;
constexpr float kSecondsPerLetter = 0.042f;
// In canvas units.
constexpr float kRisePerLetter = 2;
constexpr float kAfterLastLetter = 3;
constexpr float kCrawlFade = 1;
constexpr float kPanSeconds = 2;

std::string TextKey(std::string_view name) {
  return kTextKeys + std::string(name);
}

}  // namespace

void TutorialPrologueController::Awake() {
  // Comes first, because the title routine uses the text that is found here.
  SetReferences();
  StartRoutine(PrologueAnim());
  StartRoutine(LoadPopsBundlesAsync());
  MusicManager::PlayBundleEffect(tutorial::kBundle, "PrologueSFX");
}

void TutorialPrologueController::SetReferences() {
  _prologueText = Child<Text>("PrologueTitle");
  // With no stored number, the six keys from tutorial.prologue.0 to tutorial.prologue.5 are read.
  const int paragraphs = GameSaveManager::LoadValueFromFile(TextKey("introSteps"), kUsualParagraphs);
  for (int paragraph = 0; paragraph < paragraphs; ++paragraph) {
    // The gap goes before each paragraph but the first, so the text doesn't end in blank lines.
    if (paragraph > 0) _introTextString += "\n\n";
    _introTextString += GameSaveManager::LoadLocalizedString(TextKey(std::to_string(paragraph)));
  }
}

Routine TutorialPrologueController::LoadPopsBundlesAsync() {
  static constexpr const char* kBundles[] = {kMalusPopsBundle, kPrologueFuseBundle, kCompanionBundle};
  for (const char* bundle : kBundles) co_await AssetBundlesManager::LoadAssetBundleAsync(bundle);
}

Routine TutorialPrologueController::PrologueAnim() {
  _prologueText->SetText(GameSaveManager::LoadLocalizedString(TextKey("title"), "PROLOGO"));
  co_await Seconds(kTitleSeconds);

  _prologueText->Hide();
  _introText = AssetBundlesManager::Instantiate(tutorial::kBundle, "PrologueIntroText", MainCanvas())->Get<Text>();
  // Hidden before the text is set, or the whole tale would show during the half second before the
  // crawl.
  _introText->SetVisibleLetters(0);
  _introText->SetRichText(_introTextString);
  co_await Seconds(kBeforeCrawl);

  // The handle lets the skip button stop the crawl. Even an empty text crawls for 3.042 seconds,
  // so the button made below is there when FadeCrawl hides it.
  _introAnimRoutine = StartRoutine(PlayTextAnim());
  _skipButton = AssetBundlesManager::Instantiate(tutorial::kBundle, "SkipPrologueButton", MainCanvas());
  _skipButton->SetName("PrologueSkipButtonEX1");
  _skipButton->Get<Button>()->OnClick(this, &TutorialPrologueController::SkipPrologueIntro);
}

// By the clock, so that the text glides: a letter's time is no whole number of frames.
Routine TutorialPrologueController::PlayTextAnim() {
  _introText->Get<Animator>()->Play("IntroTextStartAnim");
  const Vec2 start = _introText->GetNode()->Position();
  // For 100 letters this gives 101 * 0.042 + 3 = 7.242 seconds. The count of letters runs on past
  // the last one, so the text keeps rising during the closing 3 seconds.
  const float length = static_cast<float>(_introText->LetterCount() + 1) * kSecondsPerLetter + kAfterLastLetter;
  for (float elapsed = 0; elapsed < length; elapsed += Time::Delta()) {
    const float letters = elapsed / kSecondsPerLetter;
    _introText->SetVisibleLetters(static_cast<int>(letters));
    _introText->GetNode()->SetPosition(start + Vec2{0, letters * kRisePerLetter});
    co_await NextFrame();
  }
  FadeCrawl();
}

void TutorialPrologueController::SkipPrologueIntro() {
  // Otherwise the crawl would reach its own end later and start the dialogue a second time.
  _introAnimRoutine.Stop();
  MusicManager::StopMusic();
  FadeCrawl();
}

void TutorialPrologueController::FadeCrawl() {
  // Needed after a natural end too: a tap during the fade would start a second fade and a second
  // dialogue.
  _skipButton->Hide();
  _introText->Get<Animator>()->Play("IntroTextFadeAnim");
  After(kCrawlFade, [this] { StartRoutine(StartDialogue()); });
}

Routine TutorialPrologueController::StartDialogue() {
  _introText->Hide();
  Child<Animator>("BGPanel")->Play("BGPanelMovingAnim");
  co_await Seconds(kPanSeconds);
  _dialogueController = DialoguesController::Create();
  PlayDialogue(1, &TutorialPrologueController::StartGame);
}

// Needs the controller that StartDialogue makes.
void TutorialPrologueController::PlayDialogue(int number, Step next) {
  _dialogueController->InitDialog(tutorial::DialogueCode(number), Bind(this, next), true);
}

}  // namespace brisquel

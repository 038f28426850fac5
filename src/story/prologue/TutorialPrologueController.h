#pragma once

#include "core/dialogue/DialoguesController.h"
#include "core/link/Reply.h"
#include "engine/render/text/Text.h"
#include "story/prologue/TutorialPopcorn.h"

namespace brisquel {

// The first thing that a new player plays: the tale, three waves that teach tapping, the title show and a summon.
// Each step starts the next, in the order below. Nothing is saved before the summon.
class TutorialPrologueController final : public Component {
 private:
  using Step = void (TutorialPrologueController::*)();

  void Awake() override;
  void SetReferences();
  Routine LoadPopsBundlesAsync();

  // The tale.
  Routine PrologueAnim();
  Routine PlayTextAnim();
  void SkipPrologueIntro();
  void FadeCrawl();
  Routine StartDialogue();
  void PlayDialogue(int number, Step next);

  // The waves, in PrologueWaves.cpp.
  void StartGame();
  void ShootNextTapTapPop();
  void ShowMushroomDialogue();
  void ShootOtherPops();
  Routine ShootPopsPart1();
  void StartBittercrabDialogue();
  void StartIntimidation();
  Routine ShootPopsPart2();
  void WaitForNextDialogue();
  void ShootHintedPop(TutorialPopcorn::TutorialPopType popType, Step next);

  // The title show and the summon, in TitleShow.cpp.
  void ShowBittercrabCompanionFlash();
  Routine ShowFlashbangAnim();
  void RequestFirstSummon();
  void OfferSummonAgain();
  void MultiCrackleCallback(const Reply& response) const;

  static constexpr char kCompanionBundle[] = "tutorial_anim_bccompanion";

  Handle<Text> _prologueText;
  Handle<Text> _introText;
  Handle<Node> _skipButton;
  std::string _introTextString;
  Handle<DialoguesController> _dialogueController;
  RoutineHandle _introAnimRoutine;
  int _popsToShoot = 0;
};

}  // namespace brisquel

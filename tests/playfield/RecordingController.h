/*
 * Serves as the current controller of a test and turns calls from the playfield into lines of
 * text. The overrides that record pass a format and their values to Note, which appends to one
 * list in order of the calls, until TakeReports hands it over. Tests steer the playfield by
 * setting the public fields directly.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "playfield/PlayfieldController.h"

namespace brisquel {

// Writes down what the playfield reports, a line each, and applies no rules of its own.
class RecordingController : public PlayfieldController {
 public:
  // Hands the lines over and leaves an empty list behind, so no line is seen twice.
  std::vector<std::string> TakeReports() { return std::exchange(_reports, {}); }

  bool IsPlaying() const override { return playing; }
  void AddPopsScore(int value) override { Note("score {}", value); }
  void IncrementComboStreak(Vec2) override { Note("combo"); }
  void ResetComboStreak() override { Note("combo lost"); }
  void IncrementThornStreak() override { Note("thorn"); }
  // The suffix tells a life lost to an escaped pop from one lost otherwise: "lives -1 missed"
  // against "lives -1".
  void AddLives(int value, bool popMissed) override { Note("lives {}{}", value, popMissed ? " missed" : ""); }
  void RemoveFromActivePops(int pops, bool isTriggerPop) override {
    activePops -= pops;
    Note(isTriggerPop ? "trigger done" : "done");
  }
  // Leaves no line, but keeps the count that tests read to learn when a level is over.
  void AddToActivePops(int pops) override { activePops += pops; }
  void AddEssencesGained(int value) override { Note("essences {}", value); }
  void AddGenericPopPopped(const std::string& popCode) override { Note("tally {}", popCode); }
  void AddShowcasePopped(const std::string& popCode) override { Note("showcase {}", popCode); }

  void AddTriggerPops(int pops) override { Note("trigger pops {}", pops); }
  bool IsInTriggerMode() const override { return triggerMode; }
  void SetTriggerMode(bool active) override { triggerMode = active; }
  void SetPerfectDodge() override { Note("dodge armed"); }
  void StopIntimidation() override { Note("intimidation over"); }

  // The name is passed as a value and not as the format, so braces in it would do no harm.
  void PlayBGAnimation(std::string_view animation) override { Note("{}", animation); }
  void ShowGameplayPopup(std::string_view popupCode) override { Note("{}", popupCode); }
  void ShowPowerAbilityPopup(std::string_view, AbilityCode ability, Vec2) override { Note("{}", ToString(ability)); }
  void ShowPowerAbilityPopup(int damage, const std::vector<AbilityCode>&, Vec2) override { Note("damage {}", damage); }

  void RequestPopPower(const std::string& powerCode, const std::string&, int, int) override { Note("{}", powerCode); }
  Handle<GameplayPowerButton> GetPowerButton(int) override { return {}; }
  void SetPowersIncrement(int value) override { Note("increment {}", value); }

  bool playing = true;
  bool triggerMode = false;
  int activePops = 0;

 private:
  void Awake() override { BecomeCurrent(); }

  template <class... Args>
  void Note(std::string_view format, const Args&... args) {
    // The format is a parameter here and not a constant, so it is checked when it runs and not
    // when it is compiled.
    _reports.push_back(fmt::format(fmt::runtime(format), args...));
  }

  std::vector<std::string> _reports;
};

}  // namespace brisquel

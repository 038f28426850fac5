#pragma once

#include "driver/Driver.h"
#include "rules/LevelId.h"

namespace brisquel {

// Plays the adventure as a person does: by taps alone, with one sitting a day that lasts as long as the energy.
// It buys nothing and never continues a lost level. Each day ends with a restart, which must change nothing.
class Campaign {
 public:
  explicit Campaign(Driver& game) : _game(game) {}

  // The first levels of a world, in order. Fails at a level that it loses too often.
  void Clear(int world, int difficulty, int levels);
  // Ends the last day, and prints how long it all took.
  void Finish();

 private:
  void ClearLevel(rules::LevelId level);
  void Sleep();
  void WalkTo(rules::LevelId level);
  void OpenWorld(int world);
  void OpenAct(int difficulty, int act);
  void RollTo(int numberInAct);
  // Plays the level that is shown, returns to the map, and tells whether it won.
  bool Attempt();
  void LeaveWinPanel();
  // No sooner than a person could.
  void Tap(std::string_view button);

  Driver& _game;
  int _days = 1;
  int _attempts = 0;
  int _wins = 0;
};

}  // namespace brisquel

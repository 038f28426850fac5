#pragma once

#include <map>
#include <random>

#include "driver/Driver.h"

namespace brisquel {

// Taps, drags and types at random, with clock jumps, restarts and resizes in between. Beyond what the driver itself
// watches, it fails on a negative balance, on a screen that it cannot leave, and on a restart at a calm moment that
// finds the save changed by the server's tables.
class Monkey {
 public:
  // One action in so many restarts the game first.
  static constexpr int kRestartOdds = 250;

  Monkey(Driver& driver, uint64_t seed, int restartOdds = kRestartOdds)
      : _driver(driver), _random(seed), _restartOdds(restartOdds) {}

  void Play(int taps);

 private:
  void Act();
  void TapAControl();
  void Restart();
  bool IsCalm() const;
  void CheckBalances() const;
  void CheckProgress();

  bool OneIn(int chances) { return _random() % chances == 0; }
  float Between(float from, float to) { return std::uniform_real_distribution(from, to)(_random); }
  Vec2 AnyPoint();

  Driver& _driver;
  std::mt19937_64 _random;
  int _restartOdds;
  std::map<std::string, int> _timesTapped;
  std::string _scene;
  int _tapsInScene = 0;
};

}  // namespace brisquel

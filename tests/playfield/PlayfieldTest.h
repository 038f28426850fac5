#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "playfield/PopcornGameplayPool.h"
#include "playfield/RecordingController.h"
#include "playfield/shooters/PopcornShooterBase.h"
#include "support/TemporaryFolder.h"

namespace brisquel {

// The real pops on an empty field, reporting to a recorder. An uncaught error fails the test.
class PlayfieldTest : public testing::Test {
 protected:
  static constexpr Rect kField{{-5.4f, -9.6f}, {5.4f, 9.6f}};

  PlayfieldTest();
  ~PlayfieldTest() override;

  void Step(int frames = 1);
  void RunFor(float seconds);
  // Puts a new pop of that code there, without weight or push, and lets it settle.
  Handle<PopcornBase> Hang(std::string_view popCode, Vec2 position = {});
  // The finger comes down in the next frame.
  void Press(Vec2 position);
  void Tap(Vec2 position = {});

  // With that many pops, of which some may be balloons.
  void StartLevel(std::string_view levelType, int pops, int balloons = 0, rules::LevelSelection selection = {});
  // One frame as a controller would run it, without thorns.
  void Play();
  // Fails after two minutes.
  void PlayUntil(const std::function<bool()>& condition);

  TemporaryFolder _folder;
  std::vector<std::string> _errors;
  std::optional<Engine> _engine;
  Handle<RecordingController> _controller;
  Handle<PopcornShooterBase> _shooter;
  PopsList _list;
};

}  // namespace brisquel

/*
 * Runs the playfield without the rest of the game, so that a test can step it frame by frame. The
 * constructor starts engine, services and pop pool in the order they depend on; StartLevel then
 * sets up a level, and Play or PlayUntil drives its shooter. Exceptions that are logged along the
 * way are gathered and fail the test at its end.
 */
#include "playfield/PlayfieldTest.h"

#include "core/CoreComponents.h"
#include "core/CoreServices.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "engine/base/Shared.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/storage/Disk.h"
#include "platform/desktop/DesktopPlatform.h"
#include "playfield/PlayfieldComponents.h"
#include "playfield/effects/LevelEffect.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {

PlayfieldTest::PlayfieldTest() {
  const auto content = ProgramFolder() / "content";
  _engine.emplace(
      EngineOptions{.dataFolder = _folder.Path(), .shippedBundleFolders = {content / "shipped", content / "bundles"}});
  // Installed before the services start, so that an exception during their start is gathered too.
  Log::Listen([this](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) _errors.push_back(entry.message);
  });
  Shared<Disk>().SetFlushing(false);
  InstallDesktopPlatform();
  RegisterCoreComponents(Shared<ComponentRegistry>());
  RegisterPlayfieldComponents(Shared<ComponentRegistry>());
  StartCoreServices({});
  // The settings and rarities are saved before the pool is set up, so they are there for the
  // loading to read.
  GameSaveManager::SaveKeyToFile("info.settings", R"({"AnimatedClassicSkins": "SK3"})");
  GameSaveManager::SaveKeyToFile("info.popsrarity", R"({
    "0": {"rarityName": "Classic", "essenceValue": 10}, "1": {"rarityName": "Common", "essenceValue": 40},
    "2": {"rarityName": "Rare", "essenceValue": 120}, "3": {"rarityName": "Mythic", "essenceValue": 400},
    "4": {"rarityName": "Secret", "essenceValue": 1500}})");

  Node::Create("MainCanvas")->Add<Canvas>();
  _controller = Node::Create("Controller")->Add<RecordingController>();
  AssetBundlesManager::Instantiate(kFuelPopsBundle, "Playfield");
  // Loading goes on over several frames, so the engine is stepped until it is done. A logged
  // exception also ends the wait, or a failed load would keep it going forever.
  PopcornGameplayPool::Instance()->InitPopPool();
  while (!PopcornGameplayPool::Instance()->IsLoadingCompleted() && _errors.empty()) Step();
}

PlayfieldTest::~PlayfieldTest() {
  // The engine is shut down before the check, so that exceptions from the shutdown count as well.
  _engine.reset();
  EXPECT_THAT(_errors, testing::IsEmpty());
}

void PlayfieldTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) _engine->Step();
}

void PlayfieldTest::RunFor(float seconds) {
  // Rounded to the nearest frame, as cutting off would lose a frame whenever the product falls
  // just below a whole number.
  Step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

// Without gravity the pop stays where it is put, and two frames pass before it is handed over.
Handle<PopcornBase> PlayfieldTest::Hang(std::string_view popCode, Vec2 position) {
  const Handle<PopcornBase> pop = PopcornGameplayPool::CreatePop(popCode);
  pop->Launch({.position = position, .gravityScale = 0});
  Step(2);
  return pop;
}

// Presses and releases with no frame between them; the caller has to step before the game can
// react, as Tap does.
void PlayfieldTest::Press(Vec2 position) {
  Input::Press(Input::kMouseFinger, position);
  Input::Release(Input::kMouseFinger, position);
}

void PlayfieldTest::Tap(Vec2 position) {
  Press(position);
  Step(2);
}

// The number of pops includes the balloons: 10 pops with 3 balloons make a record of 7 classic
// ones and one of 3 with rarity 6. There must not be more balloons than pops, or the first count
// turns negative.
void PlayfieldTest::StartLevel(std::string_view levelType, int pops, int balloons, rules::LevelSelection selection) {
  GameManagerScript& game = GameManagerScript::Instance();
  // The selection is set before the effect, the list and the shooter are made, so that they are
  // made for this level.
  game._world = selection.world;
  game._act = selection.act;
  game._level = selection.level;
  game._difficulty = static_cast<Difficulties>(selection.difficulty);

  CreateLevelEffect(levelType, MainCanvas());
  const auto record = [](int rarity, int count) {
    return Json::Object({{"PopCode", "CLASSIC"}, {"PopRarity", rarity}, {"PopValue", count}});
  };
  _list = PopcornLevelLoader::GetPops(Json::Array({record(0, pops - balloons), record(6, balloons)}), levelType);
  _controller->activePops = pops;
  _shooter = PopcornShooterBase::Create(levelType);
  _shooter->InitShooter(_list);
}

// One frame of play: both kinds of shot get their chance, then the engine steps.
void PlayfieldTest::Play() {
  _shooter->ShootPop();
  _shooter->ShootIntimidationPop();
  Step();
}

void PlayfieldTest::PlayUntil(const std::function<bool()>& condition) {
  // The condition is tested before a frame is played, so one that already holds costs none. The
  // limit is 120 seconds of game time, counted in frames, and passing it throws so that the test
  // ends.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == 120 * kFramesPerSecond) throw std::runtime_error("it never happened");
    Play();
  }
}

}  // namespace brisquel

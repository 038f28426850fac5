#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>

#include "app/Game.h"
#include "driver/Pilot.h"
#include "engine/FramePacer.h"
#include "engine/storage/DataFolderLock.h"
#include "server/Server.h"

namespace brisquel {

class Window;

enum class PlayerKind {
  // Has never started the game, and is left at its first frame.
  New,
  // Has finished the tutorial, and starts at the home screen.
  Ready,
  // Also has every level, power and item.
  Rich,
};

struct DriverOptions {
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  PlayerKind player = PlayerKind::Ready;
  // Changes the ready or rich player on the server before the game first starts.
  std::function<void(server::Player&)> preparePlayer;
  std::function<void(server::ServerOptions&)> prepareServer;
  Settings settings;
  // Game and server write to the disk as carefully as they do for a player, which is slower.
  bool durable = false;
};

// The real game, its real content and its server in this process, on a virtual clock that runs as fast as it can.
class Driver : public Pilot {
 public:
  explicit Driver(DriverOptions options);
  ~Driver() override;

  // Drops the game as if it were killed, and starts it anew. The server goes on.
  void Relaunch();
  // Taps through whatever stands between a cold start and the home screen, be it the whole first run.
  void GoHome();
  // The same, but stops before the login bonuses.
  void ArriveHome();
  // Only through the start-up: to the home screen, or to where the tutorial takes over.
  void ArriveAtFirstScreen();
  // Relaunches and goes home.
  void Restart();
  // Restarts, and fails when the server's tables then change something that the game had saved.
  void RestartAndCompare();
  // Stops the server, and starts it with other options; then relaunches the game.
  void ReplaceServer(std::function<void(server::ServerOptions&)> prepare);

  // Jumps to a scene, behind the loading screen, unless the game is there or on its way there.
  void GoToScene(std::string_view name);
  // From now on, until the next launch or PlayInLockstep, frames keep the wall clock's pace and requests go on between
  // them, as in the program, so that the patience of a wait is in seconds of the wall clock.
  void PlayInRealTime();
  // Back on the virtual clock, where each frame waits for its requests, so that a slow link costs no patience.
  void PlayInLockstep();
  // As the program's loop does while its window is hidden for that span of the wall clock: no frame passes and
  // nothing is drawn, while the requests in flight go on. The calendar then moves on by the span, as a device's does.
  void HideWindow(std::chrono::seconds span);
  // Moves the calendar of game and server alike; no frames pass.
  void AdvanceClock(std::chrono::seconds span) { _calendarOffset += span.count(); }

  // The save's values. A missing key reads as empty.
  std::string Get(std::string_view key) const;
  int GetInt(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);

  server::Server& GetServer() { return *_server; }
  // Changes the signed-in guest on the server. The game learns of it at its next start.
  void EditPlayer(const std::function<void(server::Player&)>& edit);
  const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

  // At half the canvas's size unless told otherwise.
  void Shot(const std::filesystem::path& png, Vec2 pixels = kCanvasSize / 2.0f);
  // From now on every frame is drawn to its end, and the milliseconds of each are added to the list.
  void MeasureFrames(std::vector<double>* milliseconds);

 protected:
  void AdvanceFrame() override;

 private:
  void StartServer();
  int64_t UnixSeconds() const;
  // With the part of the second that the frames have run.
  double ExactSeconds() const;
  void SaveCalendar() const;
  Window& OpenWindow(Vec2 pixels);

  DriverOptions _options;
  DataFolderLock _lock;
  std::atomic<int64_t> _calendarOffset;
  std::atomic<int64_t> _frames = 0;
  int _launches = 0;
  std::unique_ptr<server::Server> _server;
  std::optional<Game> _game;
  std::unique_ptr<Window> _window;
  std::vector<double>* _frameTimes = nullptr;
  std::optional<FramePacer> _realTime;
};

}  // namespace brisquel

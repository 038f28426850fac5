/*
 * Runs game and server in one process on a clock made of a calendar offset and a count of frames.
 * The constructor starts the server, launches the game, makes or reuses a guest and goes home; a
 * new player stays at the first frame. Both sides read the same clock, so AdvanceClock moves them
 * together. Frames pass through AdvanceFrame, which also saves the calendar, keeps the pace and
 * takes measurements when asked. The server outlives relaunches of the game, and the calendar file
 * carries the date over to the next driver on the same folder.
 */
#include "driver/Driver.h"

#include <fstream>

#include "app/Installation.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "engine/RunLoop.h"
#include "engine/base/Shared.h"
#include "engine/render/window/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Disk.h"
#include "support/TestPlayer.h"

namespace brisquel {
namespace {

constexpr std::string_view kGuestKey = "user.guestID";
// The calendar carries on from this file when a data folder is used again.
constexpr std::string_view kCalendarFile = "driver-clock";
constexpr std::string_view kFirstDay = "2027-01-15 12:00:00";
constexpr float kSceneChangeSeconds = 0.2f;

int64_t StartingTime(const std::filesystem::path& dataFolder) {
  int64_t seconds = 0;
  // A file that is missing or holds no number gives the first day.
  return std::ifstream(dataFolder / kCalendarFile) >> seconds ? seconds : ToUnixSeconds(ParseDate(kFirstDay));
}

}  // namespace

Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _lock(_options.dataFolder), _calendarOffset(StartingTime(_options.dataFolder)) {
  StartServer();
  Relaunch();
  if (_options.player == PlayerKind::New) return;

  // A folder used before keeps its guest, and the player kind then changes nothing about it.
  if (Get(kGuestKey).empty()) {
    const bool rich = _options.player == PlayerKind::Rich;
    Set(kGuestKey, server::MakeTestPlayer(*_server, rich ? server::TestPlayer::kRich : server::TestPlayer::kReady));
  }
  // Before going home, so that the game signs in to the player as edited.
  if (_options.preparePlayer) EditPlayer(_options.preparePlayer);
  GoHome();
}

Driver::~Driver() {
  SaveCalendar();
}

// Aside first, so that a kill never leaves half a file.
void Driver::SaveCalendar() const {
  const std::filesystem::path file = DataFolder() / kCalendarFile;
  std::filesystem::path aside = file;
  aside += ".new";
  std::ofstream(aside) << UnixSeconds();
  // Replaces the old file in one step, which needs both names in the same folder.
  std::filesystem::rename(aside, file);
}

void Driver::StartServer() {
  server::ServerOptions options{.secretsFolder = ProgramFolder() / "test-secrets",
                                .clock = [this] { return ExactSeconds(); },
                                .seed = _options.seed,
                                .durable = _options.durable};
  if (_options.prepareServer) _options.prepareServer(options);
  _server = StartLocalServer(DataFolder(), std::move(options), _options.settings);
}

void Driver::Relaunch() {
  // The window goes before the game is replaced, and is opened again when a picture or a
  // measurement needs it.
  _window.reset();
  _game.emplace(GameOptions{.dataFolder = DataFolder(),
                            .settings = _options.settings,
                            .clock = [this] { return ExactSeconds(); },
                            .seed = _options.seed + _launches++});
  Shared<Disk>().SetFlushing(_options.durable);
  // A launch ends real time, so a caller who wants it must ask again.
  PlayInLockstep();
  WatchLog();
  NetworkManager::ObserveExceptions([this](const std::string& message) { NoteError(message); });
}

void Driver::Restart() {
  Relaunch();
  GoHome();
}

void Driver::ReplaceServer(std::function<void(server::ServerOptions&)> prepare) {
  _options.prepareServer = std::move(prepare);
  // The old server must be gone before the new one opens the same data folder.
  _server.reset();
  StartServer();
  Relaunch();
}

void Driver::PlayInRealTime() {
  Http::SetPace(Http::Pace::Free);
  _realTime.emplace();
}

void Driver::PlayInLockstep() {
  Http::SetPace(Http::Pace::Lockstep);
  _realTime.reset();
}

void Driver::HideWindow(std::chrono::seconds span) {
  const auto shown = std::chrono::steady_clock::now() + span;
  PauseWhile([shown] { return std::chrono::steady_clock::now() < shown; });
  AdvanceClock(span);
  // A new pacer, so that the hidden span does not count against the frames that follow.
  if (_realTime) _realTime.emplace();
}

void Driver::GoToScene(std::string_view name) {
  // Gives a scene change that is already under way time to arrive, so that it is not started
  // twice.
  Run(kSceneChangeSeconds);
  if (Scenes::Current() == name) return;
  GameManagerScript::LoadScene(name);
  WaitUntil([name] { return Scenes::Current() == name; }, name);
}

std::string Driver::Get(std::string_view key) const {
  return GameSaveManager::LoadValueFromFile(key, "");
}
int Driver::GetInt(std::string_view key) const {
  return GameSaveManager::LoadValueFromFile(key, 0);
}
void Driver::Set(std::string_view key, std::string_view value) {
  GameSaveManager::SaveKeyToFileAndSync(key, value);
}

void Driver::EditPlayer(const std::function<void(server::Player&)>& edit) {
  _server->EditPlayer(Get(kGuestKey), edit);
}

void Driver::Shot(const std::filesystem::path& png, Vec2 pixels) {
  // Noted before OpenWindow, which would already have replaced a window of another size.
  const bool reshaped = !_window || _window->PixelSize() != pixels;
  Window& window = OpenWindow(pixels);
  // What follows the window's shape, such as the curtains in its margins, settles in a frame.
  if (reshaped) Step();
  window.SavePicture(png);
}

void Driver::MeasureFrames(std::vector<double>* milliseconds) {
  _frameTimes = milliseconds;
  // Opened now, so that making the window does not weigh on the first frame measured. The list is
  // not owned and must outlive the measuring; null ends it.
  if (_frameTimes) OpenWindow(kCanvasSize / 2.0f);
}

void Driver::AdvanceFrame() {
  // Counted before the game steps, so the step sees the new frame's time.
  ++_frames;
  // A killed game's next start must not find its clock behind what the server has stamped.
  if (_options.durable && _frames % kFramesPerSecond == 0) SaveCalendar();
  if (_realTime) _realTime->WaitForFrame();
  // Taken after the pacer's wait, which is not part of the frame's cost.
  const auto start = std::chrono::steady_clock::now();
  _game->Step();
  if (!_frameTimes) return;

  Window& window = OpenWindow(kCanvasSize / 2.0f);
  window.Draw();
  // Before the clock is read again, so that the figure includes the drawing itself.
  window.Finish();
  _frameTimes->push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

int64_t Driver::UnixSeconds() const {
  // Whole seconds only: at 60 frames per second, 150 frames add 2 here and 2.5 in ExactSeconds.
  return _calendarOffset + _frames / kFramesPerSecond;
}

double Driver::ExactSeconds() const {
  return static_cast<double>(_calendarOffset) + static_cast<double>(_frames) / kFramesPerSecond;
}

Window& Driver::OpenWindow(Vec2 pixels) {
  // The size is fixed when a window is made, so another size means a new window, and references to
  // the old one end here.
  if (_window && _window->PixelSize() != pixels) _window.reset();
  if (!_window) _window = std::make_unique<Window>(WindowOptions{.offscreenSize = pixels});
  return *_window;
}

}  // namespace brisquel

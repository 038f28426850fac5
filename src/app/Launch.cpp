/*
 * Puts the first frame on the screen while a local server may still be starting on another thread,
 * then waits for that server before the game loop runs. The two threads meet at _serverStart.
 */
#include "app/Launch.h"

#include "app/Installation.h"
#include "engine/RunLoop.h"
#include "engine/base/Shared.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"

namespace brisquel {

Launch::Launch(const GameOptions& options, const WindowOptions& window)
    : _lock(options.dataFolder), _settings(options.settings), _game(options), _window(window) {
  if (_settings.backendUrl.empty()) {
    // The task writes _localServer and _settings, so nothing else may touch them until the future
    // is done. If the constructor throws later, the future's destructor waits for the task, and it
    // runs before those two members are destroyed because it is declared after them.
    _serverStart = std::async(std::launch::async, [this, folder = options.dataFolder] {
      _localServer = StartLocalServer(folder, {}, _settings);
    });
  }
  _window.SetIcon(Assets::Get<Sprite>("intro", "WindowIcon"));
  while (Scenes::IsLoading()) _game.Step();
  _window.Draw();
  _window.Present();
}

void Launch::Play() {
  // Waits for the server and rethrows whatever stopped it from starting. Only then is _settings
  // complete and free to read.
  if (_serverStart.valid()) _serverStart.get();
  // The game was constructed with the settings as they were before the server filled in its
  // addresses and keys, so the shared copy is replaced here.
  Shared<Settings>() = _settings;
  RunLoop(_game, _window);
}

}  // namespace brisquel

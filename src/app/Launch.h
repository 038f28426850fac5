#pragma once

#include <future>

#include "app/Game.h"
#include "engine/render/window/Window.h"
#include "engine/storage/DataFolderLock.h"
#include "server/Server.h"

namespace brisquel {

// The game as a person starts it. Once constructed, its first frame is on the screen.
class Launch {
 public:
  Launch(const GameOptions& options, const WindowOptions& window);

  // Until the window is closed.
  void Play();

 private:
  DataFolderLock _lock;
  Settings _settings;
  std::unique_ptr<server::Server> _localServer;
  // A new installation's server must first make its RSA key, which the window need not wait for.
  std::future<void> _serverStart;
  Game _game;
  Window _window;
};

}  // namespace brisquel

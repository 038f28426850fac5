#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "driver/Journey.h"
#include "engine/net/Http.h"
#include "server/ServerOptions.h"
#include "server/player/Player.h"

namespace brisquel {

// The name of the bundle of the most bytes.
inline std::string LargestBundle() {
  std::string largest;
  uintmax_t size = 0;
  for (const auto& entry : std::filesystem::directory_iterator(server::ServerOptions().bundlesFolder)) {
    if (entry.path().has_extension() || entry.file_size() <= size) continue;
    largest = entry.path().filename();
    size = entry.file_size();
  }
  return largest;
}

// Counts the requests for a file as they are sent.
class Asks {
 public:
  explicit Asks(std::string file) {
    Http::SetFaults([this, file = std::move(file)](const std::string& url) {
      _count += url.ends_with("/" + file);
      return Http::Fault::None;
    });
  }
  ~Asks() { Http::SetFaults(nullptr); }
  int Count() const { return _count; }

 private:
  int _count = 0;
};

// From the sign-in panel of a first start: signs in as a new guest, who is past the story, downloads every bundle and
// reaches the home screen. What is given runs once the download has begun.
inline void DownloadAsANewGuest(Journey& game, const std::function<void()>& whileDownloading = {}) {
  game.Tap("GuestSignInButton");
  game.Tap("ConfirmGuestButton");
  game.WaitFor("DownloadPanel");
  game.EditPlayer([](server::Player& player) { player.tutorialStep = server::kTutorialFinished; });
  game.Tap("DownloadButton");
  if (whileDownloading) whileDownloading();
  game.Tap("StartButton");
  game.WaitFor("MainMenu");
}

}  // namespace brisquel

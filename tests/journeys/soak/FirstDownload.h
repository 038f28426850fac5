#pragma once

#include "driver/Journey.h"
#include "server/player/Player.h"

namespace brisquel {

// From the sign-in panel of a first start: signs in as a new guest, who is past the story, downloads every bundle and
// reaches the home screen.
inline void DownloadAsANewGuest(Journey& game) {
  game.Tap("GuestSignInButton");
  game.Tap("ConfirmGuestButton");
  game.WaitFor("DownloadPanel");
  game.EditPlayer([](server::Player& player) { player.tutorialStep = server::kTutorialFinished; });
  game.Tap("DownloadButton");
  game.Tap("StartButton");
  game.WaitFor("MainMenu");
}

}  // namespace brisquel

#pragma once

#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "engine/audio/Audio.h"
#include "engine/render/Image.h"

namespace brisquel {

// A ready player on a screen that opens no popups of its own.
class PopupJourney : public testing::Test {
 protected:
  PopupJourney() {
    game.GoToScene("OptionsMenu");
    Audio::History().clear();
  }

  std::string Picture(std::string_view name) { return game.Find(name)->Get<Image>()->GetSprite().Name(); }
  static int TimesHeard(std::string_view clip) {
    return std::ranges::count(Audio::History(), clip, &PlayedSound::name);
  }

  Journey game;
};

}  // namespace brisquel

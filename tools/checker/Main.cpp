/*
 * Checks the game's packed content and exits with the result.
 */
#include "app/AppComponents.h"
#include "app/Game.h"
#include "checker/ContentCheck.h"

int main() {
  return brisquel::CheckContent(brisquel::Game::PackedContent(), brisquel::RegisterGameComponents);
}

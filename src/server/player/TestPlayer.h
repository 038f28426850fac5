#pragma once

namespace brisquel::server {

class Player;

// Both have claimed today's login bonuses, so that no panel covers the home screen.
enum class TestPlayer {
  kReady,  // Has finished the tutorial: named "Tester", with PP3 at one star in the team.
  kRich,   // Also has three stars on every level, every power at one star, all avatars, skins and pops, and many items.
};

void BecomeTestPlayer(Player& player, TestPlayer kind);

}  // namespace brisquel::server

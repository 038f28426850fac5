#include "MapJourney.h"
#include "engine/net/Http.h"

namespace brisquel {
namespace {

// The addresses of the claims of gifts sent from now on.
std::shared_ptr<std::vector<std::string>> WatchClaims() {
  auto sent = std::make_shared<std::vector<std::string>>();
  Http::SetFaults([sent](const std::string& url) {
    const std::string address = url.substr(0, url.find('?'));
    if (address.find("Gift") != std::string::npos) sent->push_back(address);
    return Http::Fault::None;
  });
  return sent;
}

// A card's press plays before its scene loads. A gift tapped after the press meets the loading screen, so that no
// claim can be under way once the screen has gone.
TEST(MapLeaving, AGiftTappedAsTheScreenGoesIsCoveredByTheLoadingScreen) {
  const struct {
    std::string_view screen;
    std::string_view card;
    std::string_view gift;
    std::string_view next;
  } cases[] = {
      {"WorldsMenu", "World1/WorldButton", "GiantGift0", "WorldActsMenu"},
      {"WorldsMenu", "World1/WorldButton", "StarGifts/StarGift0", "WorldActsMenu"},
      {"WorldActsMenu", "Act1", "StarGifts/StarGift0", "WorldLevelsMenu"},
  };
  MapJourney game(PlayerKind::Rich);
  for (const auto& [screen, card, gift, next] : cases) {
    SCOPED_TRACE(gift);
    if (screen == "WorldActsMenu") game.OpenWorld(3);
    game.WaitFor(screen);
    game.Run(1);
    const std::optional<Vec2> giftPoint = game.PointOf(gift);
    ASSERT_TRUE(giftPoint);
    const auto sent = WatchClaims();
    game.Tap(card);
    game.Run(0.2f);
    game.TapAt(*giftPoint);
    game.WaitFor(next);
    game.Run(1);
    EXPECT_THAT(*sent, testing::IsEmpty());
    game.GoToScene("WorldsMenu");
  }
  game.RestartAndCompare();
}

}  // namespace
}  // namespace brisquel

#pragma once

#include <algorithm>

#include "driver/Journey.h"
#include "engine/render/Image.h"
#include "server/player/Player.h"

namespace brisquel {

// A player on the team screen.
class TeamJourney : public Journey {
 public:
  explicit TeamJourney(PlayerKind player, std::function<void(server::Player&)> prepare = {})
      : Journey(player, std::move(prepare)) {
    OpenTeam();
  }

  // From the home screen. The cards get the names "Card1" to "Card6", after their powers.
  void OpenTeam() {
    Tap("MyTeamButton");
    WaitFor("MyTeamPowerCard");
    for (const auto& card : Find("PowerCardsPanel")->Children()) {
      card->SetName("Card" + std::to_string(card->SiblingIndex() + 1));
    }
  }

  void TapAll(std::initializer_list<std::string_view> names) {
    for (const auto name : names) Tap(name);
  }

  // The three stored codes, parted by commas.
  std::string StoredTeam() const {
    return Get("powers.team.0") + "," + Get("powers.team.1") + "," + Get("powers.team.2");
  }
  std::string SpriteOf(std::string_view name) { return Find(name)->Get<Image>()->GetSprite().Name(); }

  void WaitForSprite(std::string_view sprite) {
    WaitUntil([&] { return HasSprite(Node::Named("MainCanvas"), sprite); }, sprite);
  }

 private:
  static bool HasSprite(const Handle<Node>& node, std::string_view sprite) {
    if (!node->IsActive()) return false;
    const auto image = node->TryGet<Image>();
    if (image && image->GetSprite() && image->GetSprite().Name().ends_with(sprite)) return true;
    return std::ranges::any_of(node->Children(), [&](const auto& child) { return HasSprite(child, sprite); });
  }
};

}  // namespace brisquel

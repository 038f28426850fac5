#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "rules/Reward.h"

namespace brisquel {

// Fills the holder's "Icon" and "Amount".
void ShowAmount(const Handle<Node>& holder, const rules::Reward& amount, std::string_view prefix = "");

// ShowAmount for a cost, written in the "not enough" look while the player cannot pay it, with the card that it
// stands on dimmed.
void ShowPrice(const Handle<Node>& holder, const rules::Reward& cost, const Handle<Node>& card);

// The node of the shop's screen under which its toasts show, above its sections.
inline constexpr char kToastLayer[] = "BottomLayerPanel";
// When the player is short, a toast under the parent says so: the opening, then the currency's name.
bool CheckFunds(const rules::Reward& cost, std::string_view opening, const Handle<Node>& toastParent);

// Changes the save in memory. A reply grants all that it brings before it shows any of it, since a reply whose screen
// has gone ends at the first thing that it would show.
void Grant(const rules::Reward& reward);
// Sends the reward's icons flying from a point in world units.
void FlyToInventory(Vec2 start, const rules::Reward& reward);

}  // namespace brisquel

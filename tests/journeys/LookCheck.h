#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "driver/Pilot.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Image.h"

namespace brisquel {

// Controls of one kind wear one look: the first one's sprite is every other's.
inline void ExpectOneLook(Pilot& game, std::initializer_list<std::string_view> names) {
  const auto sprite = [&](std::string_view name) { return game.Find(name)->Get<Image>()->GetSprite().Name(); };
  const std::string first = sprite(*names.begin());
  for (const std::string_view name : names) EXPECT_EQ(sprite(name), first) << name << " looks unlike the others";
}

// The name of what a label reads on: the last graphic drawn under its middle before it.
inline std::string DrawnUnder(Pilot& game, std::string_view label) {
  const Handle<Node> node = game.Find(label);
  const Vec2 middle = node->ToWorld().Point(node->Box().Centre());
  std::string under;
  for (const DrawOrder::Entry& entry : DrawOrder::List()) {
    const Handle<Node> drawn = entry.graphic->GetNode();
    if (drawn.Get() == node.Get()) return under;
    if (BoundsOf(drawn->Box(), entry.placement.toWorld).Contains(middle)) under = drawn->Name();
  }
  return under;
}

}  // namespace brisquel

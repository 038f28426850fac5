#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Node.h"

namespace brisquel {

inline constexpr char kSupplyBundle[] = "shop_ui_supply";

// One thing in a bundle or an offer.
struct SupplyReward {
  enum class Type { Currency, PowerPoints, Avatar, Unknown };

  // Each is empty when the tables have nothing for it.
  static std::vector<SupplyReward> OfBundle(const std::string& code, int step);
  static std::vector<SupplyReward> OfOffer(const std::string& code);

  // Fills the row's first children, each an "Icon" and an "Amount", and hides the others.
  static void ShowAll(const Handle<Node>& row, const std::vector<SupplyReward>& rewards);

  std::string Name() const;

  std::string code;
  int amount = 0;
  Type type = Type::Currency;
};

}  // namespace brisquel

#pragma once

#include <string>
#include <string_view>

#include "data/GeneralInfo.h"
#include "engine/scene/Component.h"

namespace brisquel {

// The icon of one ability on a power's card. It tells what the ability does for as long as it is held.
class MyTeamAbilityButton final : public Component {
 public:
  static constexpr char kBundle[] = "powers_ui_abilities";

  // The type is "Main" or "Extra". The description panel is shared by the card's icons.
  void InitAbility(std::string_view abilityCode, GeneralInfo::Ability ability, bool unlocked,
                   Handle<Node> descriptionPanel, const std::string& abilityType);

 private:
  void Unlock(const std::string& abilityType) const;
  void ShowDescription() const;
  void HideDescription() const;

  GeneralInfo::Ability _ability;
  Handle<Node> _descriptionPanel;
};

}  // namespace brisquel

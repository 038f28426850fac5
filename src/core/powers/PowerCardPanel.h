#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brisquel {

// The large card of one power, as the team screen and the summons both show it: its face, its two tabs and its opening.
class PowerCardPanel : public Component {
 public:
  static constexpr char kBundle[] = "myteam_ui_powerinfopanel";
  static constexpr char kTemplate[] = "PowerInfoPanel";

 protected:
  // Binds the tabs and the close button.
  void Awake() override;
  virtual void ClosePowerInfoPanel() = 0;

  // The name, code, element, rarity and picture.
  void ShowPower(const std::string& powerCode, int powerClass) const;
  void SetPicture(std::string_view powerCode, int powerClass) const;
  void SetClassStars(int powerClass) const;
  // The stats at that many stars, and the abilities as locked or unlocked at that class.
  void SetSpecificsPanel(std::string_view powerCode, int stars, int powerClass) const;
  // Ends by showing the close button.
  Routine PlayCardAnim(std::string rarity) const;

  void SwitchToDetailsView() const { SwitchView(true); }
  void SwitchToAbilitiesView() const { SwitchView(false); }

 private:
  void SwitchView(bool toDetails) const;
  void SetTab(std::string_view button, std::string_view panel, bool active) const;
  void AddAbilities(const std::vector<std::string>& codes, const std::string& type, int powerClass) const;
};

}  // namespace brisquel

#pragma once

#include <string>

#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "rules/Reward.h"

namespace brisquel {

inline std::string SkinBundle(const std::string& skinCode) {
  return "pops_classic" + skinCode;
}

// The looks of the classic pop that the shop gives away, and their preview.
class ShopSkinsPanelController final : public Component {
 public:
  // Grants a skin that the server has sold. Its gift flies from that point in world units.
  // Changes the save; ShowPurchase then shows it.
  static void GrantSkin(const std::string& skinCode, const rules::Reward& bonus);
  void ShowPurchase(const std::string& skinCode, const rules::Reward& bonus, Vec2 flightStart);
  void ShowSkinDetailsPanel(const std::string& skinCode) const;

 private:
  void Start() override;
  void LoadSkins() const;
  void SetSkin(const std::string& skinCode) const;
  void CloseShowSkinDetailsPanel() const { _watchSkinPanel->Hide(); }

  Handle<Node> _buySkinButtons;
  Handle<Node> _watchSkinPanel;
  Handle<Node> _toastLayer;
  Handle<Text> _watchSkinPanelSkinNameText;
  // Twelve places, each with a pop.
  Handle<Node> _skinPanel;
};

}  // namespace brisquel

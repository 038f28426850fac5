#pragma once

#include <array>
#include <string>

#include "shop/summons/CrackleController.h"
#include "shop/summons/CrackleLuckyBoostItemButton.h"

namespace brisquel {

// Comes before every paid summon: the player may add one boost item.
class CrackleLuckyBoostPanelController final : public Component {
 public:
  // Once, while the panel is still hidden.
  void InitPanel(const Handle<CrackleController>& crackleController);
  void SetCrackleType(std::string selectedBannerCode, CrackleController::CrackleType type);

 private:
  static constexpr int kItems = 3;

  void LoadLuckyBoostItems();
  void SelectItem(int itemIndex);
  void SetLuckyBoostBlocks(int activeBlocks) const;
  void ResetBoost();
  void StartCrackle() const;
  void CloseLuckyBoostPanel();

  Handle<CrackleController> _crackleController;
  std::array<Handle<CrackleLuckyBoostItemButton>, kItems> _itemButtons;
  std::string _selectedBannerCode;
  std::string _selectedItemCode;
};

}  // namespace brisquel

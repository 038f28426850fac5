#pragma once

#include <string>

#include "shop/summons/details/DetailsReward.h"

namespace brisquel {

class CracklePowerInfoPanelController;

// The tab that lists every reward, with its chance for the chosen kind of summon and boost.
class CrackleRatesPanel final : public Component {
 public:
  // Back to a single summon without a boost.
  void ResetChoice();

 private:
  void Awake() override;
  void SetSelectors();
  void SetBannersPowers();
  void SetBannersItems() const;
  void SetCrackleTypeRates(int crackleTypeIndex);
  void SetItemRates(int crackleItemIndex);
  void MarkChoice() const;
  void SetRewardsRate() const;
  void ShowPowerInfoPanel(const std::string& powerCode);

  Handle<CracklePowerInfoPanelController> _powerInfoPanel;
  int _crackleTypeIndex = 0;
  // A row of the rates table, whose first is the summon without a boost.
  int _crackleItemIndex = 0;
};

}  // namespace brisquel

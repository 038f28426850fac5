#pragma once

#include <string>
#include <vector>

#include "core/link/Reply.h"
#include "engine/scene/Component.h"
#include "shop/summons/CrackleOutcome.h"

namespace brisquel {

class Button;
class CrackleLuckyBoostPanelController;
class CrackleShowDetailsController;

// The scene "CrackleMenu": the banner, and the daily, single and multi summons. The server makes every draw.
class CrackleController final : public Component {
 public:
  enum class CrackleType { SINGLE, MULTI };

  // With a boost item's code, or rules::kNoBoost.
  void StartCrackle(const std::string& itemUsed);

 private:
  void Awake() override;
  void LoadCrackleBuffsPanel() const;
  void LoadGuaranteedBar() const;
  void LoadDailyCrackle() const;
  // Each in the "not enough" look while the purse cannot pay it.
  void LoadPrices() const;
  void ShowBannersDetails();

  void DailyCrackle();
  void ShowAdIfAvailable();
  void ConfirmDailyCrackle();
  void DailyCrackleCallback(const Reply& reply);

  void ChooseCrackle(CrackleType type);
  bool CheckEmbersToCrackle() const;
  rules::SummonPlan Plan(const std::string& itemUsed) const;
  const char* TypeName() const;
  void CrackleCallback(const std::string& itemUsed, const Reply& reply);
  void Reveal(std::vector<CrackleReward> rewards, bool crystalBonus, bool itemUsed) const;

  Handle<Button> _dailyButton;
  Handle<Button> _singleButton;
  Handle<CrackleLuckyBoostPanelController> _luckyBoostPanel;
  Handle<CrackleShowDetailsController> _showDetailsPanel;
  CrackleType _crackleType = CrackleType::SINGLE;
  const std::string _selectedBannerCode = rules::kSummonBanner;
};

}  // namespace brisquel

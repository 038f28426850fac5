#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "rules/Reward.h"

namespace brisquel {

class Button;
class Image;
class LoginBonusHost;

inline constexpr char kLoginBonusBundle[] = "home_ui_dailyloginbonus";

// The panel of one login bonus: a stage of its steps as tiles, and the claim of the day's step.
class DailyLoginBonusBase : public Component {
 public:
  enum class DailyLoginType { Normal, Special };

  void SetLoginCode(const Handle<LoginBonusHost>& controller, std::string loginCode);
  bool IsDue() const;
  // Holds the player until the step is stamped and paid, or the claim has failed.
  void GetLoginRewards();

 protected:
  // What a kind of panel adds: once it is set up, and after its claim.
  virtual void SetPanel() {}
  virtual void CustomClaim() {}

  void ShowStage(int stage);

  std::string _loginCode;
  // Tiles in a stage.
  int _stageRewards = 0;
  int _currentShowedStage = 0;
  // The first step without a stamp.
  int _currentStep = 0;

 private:
  void Awake() override;
  int TodaysStep() const;
  rules::Reward RewardOf(int step) const;
  void DrawTile(const Node& tile, int step) const;
  void ClaimCallback();
  Routine Claim(int step);
  void PayStep(int step) const;
  void AbandonClaim() const;
  void Browse(int step) const;
  void ShowArrows(bool shown) const;
  void ClosePanel();
  void FindParts();

  Handle<Image> _loginBG;
  Handle<Node> _rewardsPanel;
  Handle<Node> _blockTouchPanel;
  Handle<Button> _nextButton;
  Handle<Button> _prevButton;
  Handle<Button> _closeButton;
  Handle<LoginBonusHost> _controller;
  Json _rewardsJson;
  // From the start of a claim until the panel is closed.
  bool _claimNextLogin = false;
};

}  // namespace brisquel

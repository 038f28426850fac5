#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

class Button;
class Image;
class Text;

// The day's ladder of rewarded ads, each of which pays more Embers than the last.
class HomeEmbersAdStepUpController final : public Component {
 public:
  static constexpr char kBundle[] = "home_ui_embersstepup";
  // The home page's button, which goes when the ladder has been climbed.
  static constexpr char kOpenButton[] = "ShowEmbersAdPanelButton";

  static int AdsLeft();

 private:
  void Awake() override;
  void Draw() const;
  void WatchAd();
  void ReportAd();
  void PayStep();
  void ClosePanel() const;
  void FindParts();

  Handle<Text> _stepText;
  Handle<Image> _barFill;
  Handle<Node> _stepsPanel;
  Handle<Button> _watchAdButton;
  Handle<Button> _closePanelButton;
  Handle<Node> _openButton;
  // Ads watched today.
  int _adStep = 0;
};

}  // namespace brisquel

/*
 * Declares a component that holds a copy of the saved luck step and flag, and draws the rates in
 * the scene and in a panel from them. It adds no public methods: Awake binds the button that opens
 * the panel, and the panel's own buttons lead to the boost.
 */
#pragma once

#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace brisquel {

// The chances of showcase pops, and the panel that raises them for the next level.
class WorldLevelsBoostLuckController final : public Component {
 private:
  void Awake() override;
  void SetShowcasePopsRates();
  void SetRarityRates(const Handle<Node>& ratesPanel) const;

  void ShowBoostLuckPanel();
  void SetBoostLuckPanel() const;
  void SetLuckSteps() const;
  void CloseAdStepUpPanel() const;

  int GetEmbersCost() const;
  void ShowAdIfAvailable();
  void BoostLuckByAD();
  void BoostLuckByADCallback();
  void BoostLuckByEmbers();
  void BoostLuckByEmbersCallback();
  void SetupAfterBoost();

  Handle<Node> _popsRarityRatesPanel;
  Handle<Button> _showBoostLuckPanelButton;
  // This handle and the ones down to _boostLuckPanel are filled when the panel is first opened.
  Handle<Node> _popsRatesPanel;
  Handle<Text> _stepText;
  Handle<Text> _stepNameText;
  Handle<Node> _stepsPanel;
  Handle<Button> _boostLuckADButton;
  Handle<Button> _boostLuckEmbersButton;
  Handle<Node> _boostLuckPanel;
  // From 1 to 5.
  int _currentStep = 1;
  bool _boostActive = false;
};

}  // namespace brisquel

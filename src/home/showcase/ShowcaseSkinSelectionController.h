/*
 * Declares a carousel with no public methods of its own: its buttons and the engine's wake call
 * drive it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brisquel {

class Button;
class ShowcasePageController;
class Text;

// A carousel of the owned classic skins, each worn by twelve pops.
class ShowcaseSkinSelectionController final : public Component {
 private:
  void Awake() override;
  void LoadActiveSkin();
  void SetSkin() const;
  void DressPops() const;
  void CheckSelectedTick() const;
  void SetNextSkin() { Turn(1); }
  void SetPrevSkin() { Turn(-1); }
  void Turn(int step);
  void SelectClassicSkin();
  void SelectSkinCallback();

  Handle<Node> _classicPopsPanel;
  Handle<Text> _skinNameText;
  Handle<Button> _nextSkinButton;
  Handle<Button> _prevSkinButton;
  Handle<Button> _selectSkinButton;
  Handle<ShowcasePageController> _showcaseController;
  std::string _selectedSkinCode;
  std::string _activeSkinCode;
  // The position of _selectedSkinCode in _availableSkins, moved together with it by Turn. It stays
  // 0 if the skin in use is not among the owned ones.
  int _selectedSkinIndex = 0;
  std::vector<std::string> _availableSkins;
};

}  // namespace brisquel

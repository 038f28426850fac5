#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisquel {

class Button;
class ShowcasePageController;

// A carousel of the open worlds, each previewed in the cabinet. However it is hidden, the stored world comes back.
class ShowcaseSwitchWorldController final : public Component {
 public:
  // Stores the world in preview, and closes the switcher.
  void SelectWorldFromWatchPop();

 private:
  void Awake() override;
  void OnDisable() override;
  void LoadUnlockedWorlds();
  void CheckSelectedTick() const;
  void SelectNextWorld() { Turn(1); }
  void SelectPrevWorld() { Turn(-1); }
  void Turn(int step);
  void Preview(int world);
  void SelectWorld();

  Handle<ShowcasePageController> _showcaseController;
  Handle<Button> _selectWorldButton;
  std::vector<int> _unlockedWorlds;
  int _worldSelected = 1;
  int _worldSet = 1;
};

}  // namespace brisquel

#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/ScrollView.h"

namespace brisquel {

// The shop's scroll of five sections, and the buttons below it that follow it and lead to them.
class ShopSections final : public Component {
 public:
  void GoToSection(int section);

 private:
  void Awake() override;
  void Update() override;
  void InitScrollbar();
  void ManageScrollbarPosition(float position);
  void SetScrollParameters();

  // 1 is the top. The scene places the sections to match.
  static constexpr std::array _sectionsPositions{1.0f, 0.743f, 0.5f, 0.258f, 0.016f};

  Handle<ScrollView> _sectionsScrollbar;
  Handle<Node> _sectionsButtons;
  int _currentSection = 0;
  // Where the highlight moves up, and down.
  float _previousSectionPos = 0;
  float _nextSectionPos = 0;
  bool _updateScrollbar = false;
  float _targetPos = 0;
};

}  // namespace brisquel

#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The choice of the pops that a run launches, with the button that opens it.
class EndlessCustomizePanel final : public Component {
 private:
  void Awake() override;
  void ShowCustomizePanel() const;
  void LoadCustomizePanel() const;
  void SetCustomizationChoice(bool classicOnly, bool showcaseOnly) const;
  void CloseCustomizePanel() const { _customizePanel->Hide(); }

  Handle<Node> _customizePanel;
};

}  // namespace brisquel

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// Counts one upgrade item, and tells what it is for while it is held.
class MyTeamPowerItemButton final : public Component {
 public:
  void SetItem(std::string itemCode);
  void LoadItem() const;

 private:
  void Awake() override;
  void ShowPanel() const { _descriptionPanel->Show(); }
  void ClosePanel() const { _descriptionPanel->Hide(); }

  std::string _itemCode;
  Handle<Node> _descriptionPanel;
};

}  // namespace brisquel

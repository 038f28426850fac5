#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// A badge of the banner, which explains itself while it is held.
class CrackleBuffButton final : public Component {
 public:
  static Handle<CrackleBuffButton> Create(const Handle<Node>& parent);

  void SetBuff(const std::string& buffCode, bool buffActive);

 private:
  void Awake() override;
  void ShowInfoPanel(bool shown) const;
};

}  // namespace brisquel

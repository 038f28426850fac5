#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The team's cards on their pedestals, in front of the home and endless pages.
class HomeTeamPanel final : public Component {
 public:
  void FadeTo(bool inView) const;

 private:
  void Awake() override;
  void ShowCard(int slot, const std::string& powerCode) const;
};

}  // namespace brisquel

#pragma once

#include "shop/summons/details/DetailsReward.h"

namespace brisquel {

// The banner's two tabs. Closing only hides it, and it always opens as it first did.
class CrackleShowDetailsController final : public Component {
 private:
  enum class ShowDetailsState { DETAILS, RATES };

  void Awake() override;
  void SetState(ShowDetailsState state) const;
  void CloseShowDetails() const;
};

}  // namespace brisquel

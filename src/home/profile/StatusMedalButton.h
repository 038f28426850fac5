#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"

namespace brisquel {

class StatusWatchMedalButton;

// One medal of the status screen, with how often it was won and the stars that this has earned.
class StatusMedalButton final : public Component {
 public:
  void SetMedal(const std::string& medalCode, int medalValue, const Handle<StatusWatchMedalButton>& watchMedalPanel,
                const Json& medalInfo);

 private:
  void ShowMedal() const;

  Handle<StatusWatchMedalButton> _watchMedalPanel;
  std::string _medalCode;
  int _medalValue = 0;
  int _currentStars = 0;
};

}  // namespace brisquel

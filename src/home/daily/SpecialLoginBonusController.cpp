#include "home/daily/SpecialLoginBonusController.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/render/Image.h"

namespace brisquel {

// A week's picture tells whether it is over, so it does not change as the player browses.
void SpecialLoginBonusController::SetPanel() {
  _stagesButtons = Child("Weeks");
  for (int week = 0; week < _stagesButtons->ChildCount(); ++week) {
    const std::string picture = week < _currentShowedStage ? "StageButtonOff" : _loginCode + "StageButtonOn";
    _stagesButtons->ChildAt<Image>(week)->SetSprite(AssetBundlesManager::GetSprite(kLoginBonusBundle, picture));
  }
}

}  // namespace brisquel

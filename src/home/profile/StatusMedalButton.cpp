/*
 * Works out a medal's stars from how often it was won, draws its tile and, on a tap, passes the
 * code, count and stars to the shared watch panel.
 */
#include "home/profile/StatusMedalButton.h"

#include "core/game/GameManagerScript.h"
#include "core/powers/StarRow.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/profile/StatusWatchMedalButton.h"

namespace brisquel {
namespace {

constexpr int kMedalStars = 5;

}  // namespace

void StatusMedalButton::SetMedal(const std::string& medalCode, int medalValue,
                                 const Handle<StatusWatchMedalButton>& watchMedalPanel, const Json& medalInfo) {
  _medalCode = medalCode;
  _medalValue = medalValue;
  _watchMedalPanel = watchMedalPanel;
  for (int star = 1; star <= kMedalStars; ++star) {
    // The last limit reached decides, so the limits should rise. If they were 1, 5, 10, 20 and 50,
    // 12 wins would give 3 stars. Below the first limit the stars keep their initial 0.
    if (medalValue >= medalInfo[fmt::format("star{}", star)].Int()) _currentStars = star;
  }

  // The medal's code is also the name of its sprite.
  Child<Image>("Icon")->SetSprite(AssetBundlesManager::GetSprite(kMedalsBundle, medalCode));
  Child<Text>("Count/Label")->SetText(GameManagerScript::NumericFormat(medalValue));
  StarRow(Child("Stars")).Show(_currentStars);
  Get<Button>()->OnClick(this, &StatusMedalButton::ShowMedal);
}

void StatusMedalButton::ShowMedal() const {
  _watchMedalPanel->ShowMedal(_medalCode, _medalValue, _currentStars);
}

}  // namespace brisquel

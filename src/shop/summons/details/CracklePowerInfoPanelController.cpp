/*
 * Shows a power as a preview card at a fixed three stars, with its classes open to browsing.
 * SetPowerInfoPanel starts at class 1, and each tap on the class stars goes through SelectClass,
 * which keeps picture, stars and specifics in step. At the highest class the remainder is 0, so
 * the next one is class 1 again.
 */
#include "shop/summons/details/CracklePowerInfoPanelController.h"

#include "core/audio/MusicManager.h"
#include "core/powers/StarRow.h"
#include "data/GeneralInfo.h"
#include "engine/ui/Button.h"

namespace brisquel {

constexpr int kShownStars = 3;

void CracklePowerInfoPanelController::Awake() {
  PowerCardPanel::Awake();
  for (const char* progress : {"PPBar/CaptionPlate", "PPText", "IncrementPPButton"}) Child(progress)->Hide();
  Child("PreviewNote")->Show();
  Child<Button>("EvolutionStarsPanel")->SetInteractable(false);
  Child<Button>("ClassStarsPanel")->OnClick(this, &CracklePowerInfoPanelController::ShowNextTranscendency);
  Child<Button>("ClassStarsPanel")->OnClick(this, [] { MusicManager::PlayEffect("TeamCardSelectSFX"); });
}

void CracklePowerInfoPanelController::SetPowerInfoPanel(std::string powerCode) {
  // Stored first, because SelectClass reads it.
  _powerCode = std::move(powerCode);
  ShowPower(_powerCode, 1);
  StarRow(Child("EvolutionStarsPanel")).Show(kShownStars);
  SelectClass(1);
  StartRoutine(PlayCardAnim(GeneralInfo::GetPowerRarity(_powerCode)));
}

void CracklePowerInfoPanelController::SelectClass(int powerClass) {
  _selectedPowerClass = powerClass;
  SetPicture(_powerCode, powerClass);
  SetClassStars(powerClass);
  SetSpecificsPanel(_powerCode, kShownStars, powerClass);
}

}  // namespace brisquel

/*
 * Switches the banner's details between two tabs, showing one panel and hiding the other. Closing
 * puts the details tab and the rates choice back before it hides, because the hidden panel keeps
 * its state and would otherwise reopen where the player left it.
 */
#include "shop/summons/details/CrackleShowDetailsController.h"

#include "engine/ui/Button.h"
#include "shop/summons/details/CrackleRatesPanel.h"

namespace brisquel {

constexpr char kDetailsTab[] = "DetailsTab";
constexpr char kRatesTab[] = "RatesTab";
constexpr char kRatesPanel[] = "RatesPanel";

void CrackleShowDetailsController::Awake() {
  Child<Button>(kDetailsTab)->OnClick(this, &CrackleShowDetailsController::SetState, ShowDetailsState::DETAILS);
  Child<Button>(kRatesTab)->OnClick(this, &CrackleShowDetailsController::SetState, ShowDetailsState::RATES);
  Child<Button>("CloseDetailsButton")->OnClick(this, &CrackleShowDetailsController::CloseShowDetails);
}

void CrackleShowDetailsController::SetState(ShowDetailsState state) const {
  const bool showsRates = state == ShowDetailsState::RATES;
  Child("DetailsPanel")->SetShown(!showsRates);
  Child(kRatesPanel)->SetShown(showsRates);
  // The open tab's own button is disabled, so only the other tab can be tapped.
  Child<Button>(kDetailsTab)->SetInteractable(showsRates);
  Child<Button>(kRatesTab)->SetInteractable(!showsRates);
}

void CrackleShowDetailsController::CloseShowDetails() const {
  SetState(ShowDetailsState::DETAILS);
  Child<CrackleRatesPanel>(kRatesPanel)->ResetChoice();
  Hide();
}

}  // namespace brisquel

/*
 * Previews the next star of a power: the star row, the stats that will change, the price in
 * golives and the look of the confirm button. SetPanel fills it anew on each opening and stores
 * the card's handle, which the shortage check and the button's tap both go through.
 */
#include "team/info/MyTeamEvolutionPanelController.h"

#include "core/audio/MusicManager.h"
#include "core/powers/PowerStatRows.h"
#include "core/powers/StarRow.h"
#include "core/widgets/PriceTag.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "rules/Currencies.h"
#include "team/info/HeldOfNeeded.h"

namespace brisquel {
namespace {

constexpr Vec2 kFirstRow{-5, 150};
constexpr float kRowStep = 119;

}  // namespace

void MyTeamEvolutionPanelController::Awake() {
  Child<Button>("EvolveButton")->OnClick(this, &MyTeamEvolutionPanelController::EvolvePower);
  Child<Button>("CloseEvolutionButton")->OnClick(this, &MyTeamEvolutionPanelController::Hide);
}

void MyTeamEvolutionPanelController::SetPanel(Handle<MyTeamPowerInfoPanelController> controller,
                                              std::string_view powerCode, int powerStars) {
  // Stored first, because the shortage check at the end asks this card.
  _controller = std::move(controller);
  MusicManager::PlayEffect("UpgradeButtonSFX");
  StarRow(Child("EvolveStars")).ShowWithNext(powerStars);
  ShowChangedStats(powerCode, powerStars);
  Child<Text>("NextEvolution")->SetText(std::to_string(powerStars + 1));
  // The star count must be below the maximum, as the price and stats are those of one star more.
  // The card sees to it by turning its star button off at the maximum.
  const int golives = GeneralInfo::GetEvolutionCost(powerStars + 1).currencyValue;
  Child<Text>("Cost/Label")->SetText(HeldOfNeeded(save::Balance(rules::currency::kGolives), golives));
  PriceTag::Mark(Child("Cost/Label"), {rules::currency::kGolives, golives}, Child("Cost"));
  Child<Button>("EvolveButton")->SetLooksDisabled(!_controller->EvolutionShortage().empty());
}

void MyTeamEvolutionPanelController::ShowChangedStats(std::string_view powerCode, int powerStars) const {
  const auto now = GeneralInfo::GetPowerStats(powerCode, powerStars);
  const auto next = GeneralInfo::GetPowerStats(powerCode, powerStars + 1);
  Vec2 place = kFirstRow;
  for (const PowerStatRow& stat : kPowerStatRows) {
    const auto row = Child(stat.node);
    // An unchanged row is hidden and takes up no place, so the shown ones close up: the first at y
    // 150, the second at 31, the third at -88.
    row->SetShown(stat.Differs(now, next));
    if (!row->IsShown()) continue;
    row->SetPosition(place);
    row->Child<Text>("Value")->SetText(stat.Text(next));
    place.y -= kRowStep;
  }
}

}  // namespace brisquel

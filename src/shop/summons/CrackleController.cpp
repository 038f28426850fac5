/*
 * Runs the summon menu from its first layout to the jump into the reveal scene. A paid summon goes
 * from a type button through the boost panel, which calls back into StartCrackle, while the daily
 * one goes through a confirmation and a rewarded ad. Both then ask the server, apply its reply to
 * the save and meet in Reveal. The banner state is read from the save whenever it is needed, so a
 * plan follows from that state, the chosen type and the boost item.
 */
#include "shop/summons/CrackleController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/ConfirmAlert.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "rules/Currencies.h"
#include "shop/Amounts.h"
#include "shop/summons/CrackleBuffButton.h"
#include "shop/summons/CrackleLuckyBoostPanelController.h"
#include "shop/summons/details/CrackleShowDetailsController.h"
#include "shop/summons/reveal/CrackleMomentController.h"

namespace brisquel {

constexpr char kSummonPath[] = "/api/crackle/crackleSummon.php?pValue=";
constexpr char kDailySummonPath[] = "/api/crackle/dailyCrakleSummon.php?pValue=";

constexpr char kDailyButton[] = "DailyCrackleButton";
constexpr char kSingleButton[] = "SingleCrackleButton";
constexpr char kMultiButton[] = "MultiCrackleButton";

void CrackleController::Awake() {
  GameManagerScript::Instance()._gameState = GameState::CrackleMenu;
  MusicManager::PlayMusic("CrackleST");
  // Both handles must be set before LoadDailyCrackle, which shows and hides these buttons.
  _dailyButton = Scenes::Child<Button>(kDailyButton);
  _singleButton = Scenes::Child<Button>(kSingleButton);
  LoadCrackleBuffsPanel();
  LoadGuaranteedBar();
  LoadDailyCrackle();
  LoadPrices();
  _luckyBoostPanel = Scenes::Child<CrackleLuckyBoostPanelController>("LuckyBoostPanel");
  _luckyBoostPanel->InitPanel(this);

  _dailyButton->OnClick(this, &CrackleController::DailyCrackle);
  _singleButton->OnClick(this, &CrackleController::ChooseCrackle, CrackleType::SINGLE);
  Scenes::Child<Button>(kMultiButton)->OnClick(this, &CrackleController::ChooseCrackle, CrackleType::MULTI);
  Scenes::Child<Button>("ShowDetailsButton")->OnClick(this, &CrackleController::ShowBannersDetails);
}

// Adds new badges on each call and removes none, so a second call would leave six in the panel.
// The first two follow the saved banner state; the third is lit regardless.
void CrackleController::LoadCrackleBuffsPanel() const {
  const rules::BannerState banner = LoadBannerState(_selectedBannerCode);
  const auto panel = Scenes::Child("CrackleBuffsPanel");
  CrackleBuffButton::Create(panel)->SetBuff("HolkDRBuff", banner.holkDoubleRate);
  CrackleBuffButton::Create(panel)->SetBuff("C06Buff", banner.crystalAvailable);
  CrackleBuffButton::Create(panel)->SetBuff("IS1Buff", true);
}

void CrackleController::LoadGuaranteedBar() const {
  const int bar = LoadBannerState(_selectedBannerCode).bar;
  const auto panel = Scenes::Child("GuaranteedPowerBar");
  // The cast keeps the fraction: whole-number division would give 0 for a bar that is partly full.
  panel->Child<Image>("Fill")->SetFillAmount(static_cast<float>(bar) / rules::kFullBonusBar);
  panel->Child<Text>("Label")->SetText(std::to_string(bar) + "%");
  Scenes::Child("GuaranteedTag")->SetShown(bar == rules::kFullBonusBar);
}

// The daily and single buttons exclude each other: one is shown exactly when the other is hidden.
// With no flag saved yet, the daily summon counts as available.
void CrackleController::LoadDailyCrackle() const {
  const bool isAvailable = GameSaveManager::LoadFlag(keys::kCrackleDaily(_selectedBannerCode), true);
  _dailyButton->SetShown(isAvailable);
  _singleButton->SetShown(!isAvailable);
}

void CrackleController::LoadPrices() const {
  const rules::BannerState banner = LoadBannerState(_selectedBannerCode);
  // Plan is not used here, since it knows just the type chosen last, while both prices are needed
  // at once.
  for (const auto& [name, multi] : {std::pair{kSingleButton, false}, std::pair{kMultiButton, true}}) {
    const auto button = Scenes::Child(name);
    ShowPrice(button->Child("Price"),
              {rules::currency::kEmbers, rules::PlanSummon(banner, multi, rules::kNoBoost).cost}, button);
  }
}

void CrackleController::ShowBannersDetails() {
  // The popup is built on the first tap and kept, so later taps just show it again.
  if (_showDetailsPanel) return _showDetailsPanel->Show();
  _showDetailsPanel = OpenPopup<CrackleShowDetailsController>(kBannerDetailsBundle, "ShowDetailsPanel");
}

void CrackleController::DailyCrackle() {
  ConfirmAlert::Ask({.message = "Watch a short AD to get a FREE Daily Crackle !",
                     .onConfirm = Bind(this, &CrackleController::ShowAdIfAvailable),
                     .name = "DailyCrackleAlert",
                     .staysOpen = true});
}

void CrackleController::ShowAdIfAvailable() {
  GameManagerScript::ShowRewardedAD(Bind(this, &CrackleController::ConfirmDailyCrackle), "crackle_daily");
}

void CrackleController::ConfirmDailyCrackle() {
  NetworkManager::ServerRequest(kDailySummonPath, {_selectedBannerCode},
                                Bind(this, &CrackleController::DailyCrackleCallback));
}

void CrackleController::DailyCrackleCallback(const Reply& reply) {
  Reveal(ApplyDailyCrackle(reply.JsonAt(0), _selectedBannerCode), false, false);
  // Has to follow ApplyDailyCrackle, which clears the daily flag; read any earlier, the flag would
  // keep the daily button on show.
  LoadDailyCrackle();
}

void CrackleController::ChooseCrackle(CrackleType type) {
  // Set before the check, because the price in Plan depends on it.
  _crackleType = type;
  if (!CheckEmbersToCrackle()) return AlertPopupManager::ShowActiveTextAlert("Not Enough Embers");
  _luckyBoostPanel->SetCrackleType(_selectedBannerCode, type);
  _luckyBoostPanel->Show();
}

// A purse equal to the price is enough: at a price of 50, 50 passes and 49 does not. No boost is
// chosen yet, so the plan is made without one.
bool CrackleController::CheckEmbersToCrackle() const {
  return GameManagerScript::GetCurrency(rules::currency::kEmbers) >= Plan(rules::kNoBoost).cost;
}

rules::SummonPlan CrackleController::Plan(const std::string& itemUsed) const {
  return rules::PlanSummon(LoadBannerState(_selectedBannerCode), _crackleType == CrackleType::MULTI, itemUsed);
}

const char* CrackleController::TypeName() const {
  return _crackleType == CrackleType::MULTI ? rules::kMultiSummon : rules::kSingleSummon;
}

void CrackleController::StartCrackle(const std::string& itemUsed) {
  const char* isBarFull = Plan(itemUsed).guaranteed ? "true" : "false";
  // The item is bound to the callback, so the reply is booked with the same item that was sent.
  NetworkManager::ServerRequest(kSummonPath, {_selectedBannerCode, TypeName(), itemUsed, isBarFull},
                                Bind(this, &CrackleController::CrackleCallback, itemUsed));
}

void CrackleController::CrackleCallback(const std::string& itemUsed, const Reply& reply) {
  Platform::GetAnalytics().CustomEvent(ToLower(TypeName()) + "_crackle_event", {{"itemUsed", itemUsed}});
  // Planned before ApplyPaidCrackle, which saves the plan's next banner state; a plan made
  // afterwards would start from the bar and bonuses that this summon leaves behind.
  const rules::SummonPlan plan = Plan(itemUsed);
  Reveal(ApplyPaidCrackle(reply.JsonAt(0), _selectedBannerCode, plan, itemUsed), plan.crystalBonus,
         itemUsed != rules::kNoBoost);
  _luckyBoostPanel->Hide();
}

// The changes made in memory are synced before the menu is left, and the rewards are handed over
// before the scene load is asked for, so that they are in place for the reveal.
void CrackleController::Reveal(std::vector<CrackleReward> rewards, bool crystalBonus, bool itemUsed) const {
  GameSaveManager::SyncFile();
  GameManagerScript::UpdatePlayerStatusBar();
  CrackleMomentController::SetCrackleAnimation(_selectedBannerCode, std::move(rewards), crystalBonus, itemUsed);
  GameManagerScript::LoadScene(CrackleMomentController::kScene);
}

}  // namespace brisquel

/*
 * Runs the countdown and the two paid refreshes for a panel of stock, leaving the offers
 * themselves to the derived class. A countdown that ends sends the request by time, whose reply
 * goes through RefreshByTimeCallback, a sync and then _initEndedCallback. A refresh by the player
 * passes MayRefresh and a confirmation first, and is paid for only when the reply arrives. Both
 * kinds change the save in memory before they sync it.
 */
#include "shop/screen/ShopStockPanel.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "core/widgets/DisabledLook.h"
#include "core/widgets/PriceTag.h"
#include "data/save/Wallet.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "rules/Shop.h"
#include "shop/Amounts.h"

namespace brisquel {
namespace {

using rules::currency::kEmbers;

// Only the second number on the ad button's label. The limit itself lies in Refusal, which wants
// at least one use left, and in the ad callback, which sets the uses to 0.
constexpr int kDailyAdRefreshes = 1;

}  // namespace

// A derived class that overrides Awake has to call this one too, since the private handles are
// found nowhere else.
void ShopStockPanel::Awake() {
  _popupsPanel = Scenes::Child("PopupsPanel");
  _refreshTimer = Child<Text>("RefreshTimer/Label");
  _refreshWithEmbersButton = Child<Button>("RefreshWithEmbersButton");
  _refreshWithAdButton = Child<Button>("RefreshWithAdButton");
  _refreshWithEmbersButton->OnClick(this, &ShopStockPanel::ShowEmbersRefreshAlertPanel);
  _refreshWithAdButton->OnClick(this, &ShopStockPanel::ShowAdRefreshAlertPanel);
  _refreshWithEmbersButton->Child<Text>("Label")->SetText(std::to_string(_stock.embersCost));
  PriceTag::Mark(_refreshWithEmbersButton->Child("Label"), {kEmbers, _stock.embersCost},
                 _refreshWithEmbersButton->GetNode());
  // Each button captures its own withEmbers, so a spent ad refresh greys out the ad button and
  // leaves the Embers button as it is.
  for (const bool withEmbers : {true, false}) {
    DisabledLook::While(
        withEmbers ? _refreshWithEmbersButton : _refreshWithAdButton,
        [panel = Handle<ShopStockPanel>(this), withEmbers] { return !panel->Refusal(withEmbers).empty(); });
  }
  LoadAdRefreshButton();
}

void ShopStockPanel::Toast(std::string_view text) const {
  AlertPopupManager::ShowActiveTextAlert(text, _popupsPanel);
}

bool ShopStockPanel::IsRefreshDue() const {
  const auto date = GameSaveManager::LoadDate(_stock.refreshDateKey);
  // With no stored date, as before the first stock, a refresh is due.
  return !date || Clock::Now() > *date;
}

void ShopStockPanel::CountDownTo(Date refreshDate) {
  _refreshDate = refreshDate;
  GameSaveManager::SaveDate(_stock.refreshDateKey, refreshDate);
}

// The stored date is the one that the server keeps too. Worked out again from now, a refresh made late in the day
// would skip the next morning's restock.
void ShopStockPanel::CountDownToStoredDate() {
  // Call this only when a date has been stored, since the optional is dereferenced directly.
  CountDownTo(*GameSaveManager::LoadDate(_stock.refreshDateKey));
}

// It reads the clock, so it is right again after the section was hidden or the game paused.
void ShopStockPanel::Update() {
  using namespace std::chrono;
  if (!_refreshDate) return;
  const seconds left{std::max<int64_t>(SecondsUntil(*_refreshDate), 0)};
  // The text is rebuilt only when the whole second changes, and the initial -1 makes the first
  // frame write it. For example, 3725 seconds read "01h 02m 05s".
  if (std::exchange(_timerTotalSeconds, left.count()) != left.count()) {
    _refreshTimer->SetText(
        fmt::format("New {} in: {:02}h {:02}m {:02}s", _stock.name, left / 1h, left % 1h / 1min, left % 1min / 1s));
  }
  // Once the date itself has come, so that the next date is a later one. Behind the loading screen the shop is on its
  // way out: its next opening refreshes what is due.
  if (Clock::Now() >= *_refreshDate && !GameManagerScript::IsLeavingScene()) RefreshByTime();
}

void ShopStockPanel::RefreshByTime() {
  // Cleared before the request, or Update would send another one each frame until the reply. The
  // countdown stays stopped until CountDownTo sets a new date, also after a failure.
  _refreshDate.reset();
  NetworkManager::ServerRequestOrElse(_stock.byTimePath, Bind(this, &ShopStockPanel::ApplyRefreshByTime),
                                      Bind(this, [this] { _refreshFailed.Fire(); }));
}

void ShopStockPanel::ApplyRefreshByTime(const Reply& reply) {
  RefreshByTimeCallback(reply);
  GameSaveManager::SyncFile();
  // Calling an empty std::function throws, so the derived class must set this callback before it
  // asks for a refresh by time.
  _initEndedCallback();
}

// The derived class's reason comes first, and the daily limit applies to ads alone. The result is
// a view, so RefreshRefusal must return text that outlives the call, such as a literal.
std::string_view ShopStockPanel::Refusal(bool withEmbers) const {
  const std::string_view refusal = RefreshRefusal(withEmbers);
  if (!refusal.empty() || withEmbers) return refusal;
  return save::DailyUsesLeft(_stock.adDaily) < 1 ? "No refresh with AD left today" : "";
}

bool ShopStockPanel::MayRefresh(bool withEmbers) const {
  const std::string_view refusal = Refusal(withEmbers);
  if (!refusal.empty()) Toast(refusal);
  return refusal.empty();
}

void ShopStockPanel::ShowEmbersRefreshAlertPanel() {
  // The funds are looked at only when nothing else forbids the refresh, so a refused player is not
  // also told about Embers.
  if (!MayRefresh(true) || !CheckFunds({kEmbers, _stock.embersCost}, "Not enough", _popupsPanel)) return;
  ConfirmAlert::Ask({.message = fmt::format("Do you want to refresh {} ?", _stock.name),
                     .onConfirm = Bind(this, &ShopStockPanel::ConfirmRefreshWithEmbers),
                     .cost = {{std::to_string(_stock.embersCost), kEmbers}},
                     .parent = _popupsPanel});
}

void ShopStockPanel::ConfirmRefreshWithEmbers() {
  NetworkManager::ServerRequest(_stock.byPlayerPath, {kEmbers},
                                Bind(this, &ShopStockPanel::RefreshMerchantsPlayerEmbersCallback));
}

void ShopStockPanel::RefreshMerchantsPlayerEmbersCallback(const Reply& reply) {
  GameManagerScript::UpdateCurrency(kEmbers, -_stock.embersCost);
  RefreshByPlayerCallback(reply, true);
  GameSaveManager::SyncFile();
}

void ShopStockPanel::ShowAdRefreshAlertPanel() {
  if (!MayRefresh(false)) return;
  // This alert stays open after the confirmation, so its handle is kept for ConfirmRefreshWithAd
  // to close once the ad calls back.
  _adRefreshAlertPanel =
      ConfirmAlert::Ask({.message = fmt::format("Do you want to watch a short video to refresh {} ?", _stock.name),
                         .onConfirm = Bind(this, &ShopStockPanel::ShowAdIfAvailable),
                         .parent = _popupsPanel,
                         .staysOpen = true});
}

void ShopStockPanel::ShowAdIfAvailable() {
  GameManagerScript::ShowRewardedAD(Bind(this, &ShopStockPanel::ConfirmRefreshWithAd), _stock.adId);
}

void ShopStockPanel::ConfirmRefreshWithAd() {
  if (_adRefreshAlertPanel) _adRefreshAlertPanel->Close();
  NetworkManager::ServerRequest(_stock.byPlayerPath, {rules::kPaidByAd},
                                Bind(this, &ShopStockPanel::RefreshMerchantsPlayerADCallback));
}

void ShopStockPanel::RefreshMerchantsPlayerADCallback(const Reply& reply) {
  // Set before LoadAdRefreshButton reads it, so the label goes from "1/1" to "0/1".
  save::SetDailyUsesLeft(_stock.adDaily, 0);
  RefreshByPlayerCallback(reply, false);
  GameSaveManager::SyncFile();
  LoadAdRefreshButton();
}

void ShopStockPanel::LoadAdRefreshButton() const {
  _refreshWithAdButton->Child<Text>("Label")->SetText(
      fmt::format("{}/{}", save::DailyUsesLeft(_stock.adDaily), kDailyAdRefreshes));
}

}  // namespace brisquel

/*
 * The part of the power card that spends and saves. Evolving and transcending run alike: a
 * shortage check, a server request, then a callback that raises _power, takes the price, stores
 * everything and starts the result animation. Until that callback nothing of the player's changes.
 * A pump-up is requested by its own panel, which calls IncrementPowerPP to save the points and
 * then ShowAddedPP to redraw.
 */
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/StatusBar.h"
#include "core/link/NetworkManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "rules/Currencies.h"
#include "team/info/MyTeamEvolutionPanelController.h"
#include "team/info/MyTeamPowerInfoPanelController.h"
#include "team/info/MyTeamTranscendencyPanelController.h"
#include "team/results/MyTeamEvolutionAnimation.h"
#include "team/results/MyTeamTranscendencyAnimation.h"
#include "team/screen/MyTeamController.h"

namespace brisquel {
namespace {

constexpr char kEvolvePath[] = "/api/myTeam/evolvePower.php?pValue=";
constexpr char kTranscendPath[] = "/api/myTeam/transcendePower.php?pValue=";

}  // namespace

// Static, and works on a fresh copy from the save, so it needs no card. A card that is open keeps
// its old _power until SetInfoPanel loads it again.
void MyTeamPowerInfoPanelController::IncrementPowerPP(std::string_view powerCode, int ppIncrement) {
  save::Power power = save::LoadPower(powerCode);
  power.pp += ppIncrement;
  save::SavePower(powerCode, power);
  GameSaveManager::SyncFile();
}

void MyTeamPowerInfoPanelController::ShowAddedPP(int ppIncrement) {
  _team->UpdatePowersAfterUpgrade();
  // Picks up the points that IncrementPowerPP saved. The code is passed by value, so SetInfoPanel
  // moves from a copy and not from the member it assigns to.
  SetInfoPanel(_powerCode);
  ShowToast(fmt::format("PP increased by {}", ppIncrement));
}

std::string MyTeamPowerInfoPanelController::EvolutionShortage() const {
  const auto cost = GeneralInfo::GetEvolutionCost(_power.stars + 1);
  // PP is checked before golives, so a player short of both is told of the PP.
  if (_power.pp < cost.ppValue) return "Not enough PP";
  if (save::Balance(rules::currency::kGolives) < cost.currencyValue) return "Not enough Golives";
  return "";
}

void MyTeamPowerInfoPanelController::EvolvePower() {
  const std::string shortage = EvolutionShortage();
  // The panel's button can be tapped while it looks disabled, so this check is what stops the
  // request.
  if (!shortage.empty()) return ShowToast(shortage);
  NetworkManager::ServerRequest(kEvolvePath, {_powerCode},
                                Bind(this, &MyTeamPowerInfoPanelController::EvolvePowerCallback));
}

void MyTeamPowerInfoPanelController::EvolvePowerCallback() {
  // Raised before the lookup, so going from 3 stars to 4 takes the price of star 4, the same one
  // that EvolutionShortage checked.
  const auto cost = GeneralInfo::GetEvolutionCost(++_power.stars);
  // PP beyond the price carries over to the next star: 520 less a price of 500 leaves 20.
  _power.pp -= cost.ppValue;
  // Before the avatar's badge, which syncs the save.
  save::SavePower(_powerCode, _power);
  GameManagerScript::UpdateCurrency(rules::currency::kGolives, -cost.currencyValue);
  // The avatar is granted only on reaching the last star, and the flag stays false for a power
  // that has none.
  const bool earnedAvatar = _power.stars == rules::kMaxPowerStars && GrantMaxedAvatar();
  StoreUpgrade();

  _powerEvolutionPanel->Hide();
  MyTeamEvolutionAnimation::Create(GetNode())->InitAnimation(this, _powerCode, _power.stars, _power.powerClass,
                                                             earnedAvatar);
  _powerImage->Hide();
}

bool MyTeamPowerInfoPanelController::GrantMaxedAvatar() const {
  const std::string avatar = GeneralInfo::GetPowerProfileAvatar(_powerCode, true);
  // No avatar for this power: nothing is added or badged, and the animation is told so.
  if (avatar.empty()) return false;
  GameManagerScript::AddProfileAvatar(avatar);
  AlertsNotificationManager::AddNotification(badge::kAvatars, avatar);
  StatusBar::RefreshBadges();
  QuickMenuController::RefreshBadges();
  return true;
}

GeneralInfo::UpgradeCost MyTeamPowerInfoPanelController::TranscendenceCost() const {
  return GeneralInfo::GetTranscendenceCost(_power.powerClass + 1, _powerRarity);
}

// Essences are checked before scrolls, so only the first lack is named. Not for a power at its
// last class, as the price is that of the next one.
std::string MyTeamPowerInfoPanelController::TranscendenceShortage() const {
  const auto cost = TranscendenceCost();
  if (save::Balance(rules::currency::kEssences) < cost.currencyValue) return "Not enough Essences";
  if (save::Balance(cost.itemCode) < cost.itemValue) return "Not enough " + GeneralInfo::GetCurrencyName(cost.itemCode);
  return "";
}

void MyTeamPowerInfoPanelController::TranscendPower() {
  const std::string shortage = TranscendenceShortage();
  if (!shortage.empty()) return ShowToast(shortage);
  NetworkManager::ServerRequest(kTranscendPath, {_powerCode},
                                Bind(this, &MyTeamPowerInfoPanelController::TranscendPowerCallback));
}

void MyTeamPowerInfoPanelController::TranscendPowerCallback() {
  // Taken before the class is raised, because TranscendenceCost adds one itself: from class 1 it
  // gives the price of class 2, and after the raise it would give that of class 3. The animation
  // below needs the same price.
  const auto cost = TranscendenceCost();
  ++_power.powerClass;
  GameManagerScript::UpdateCurrency(rules::currency::kEssences, -cost.currencyValue);
  GameManagerScript::UpdateCurrency(cost.itemCode, -cost.itemValue);
  StoreUpgrade();

  _powerTranscendencyPanel->Hide();
  MyTeamTranscendencyAnimation::Create(GetNode())->InitAnimation(this, _powerCode, _power.powerClass, cost.itemCode,
                                                                 cost.itemValue);
  _powerImage->Hide();
}

void MyTeamPowerInfoPanelController::StoreUpgrade() const {
  // Saved before the sync, so that the sync includes the raised power. The callers have already
  // changed the wallet by then.
  save::SavePower(_powerCode, _power);
  GameSaveManager::SyncFile();
  _team->UpdatePowersAfterUpgrade();
}

void MyTeamPowerInfoPanelController::ShowToast(std::string_view text) const {
  AlertPopupManager::ShowActiveTextAlert(text, GetNode());
}

}  // namespace brisquel

/*
 * Builds one panel for each login code in the save, then drives the panels in two ways.
 * LoadDailyLoginBonus queues the due ones and claims them one at a time, and each closed panel
 * asks for the next. Browsing moves an index over the full list and leaves the queue alone.
 */
#include "home/daily/LoginBonusHost.h"

#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "home/Carousel.h"
#include "home/KeptPanel.h"
#include "home/daily/DailyLoginBonusBase.h"

namespace brisquel {
namespace {

const char* PanelTemplate(const std::string& loginCode) {
  using Type = DailyLoginBonusBase::DailyLoginType;
  const auto type = static_cast<Type>(GeneralInfo::Table("dailylogin")[loginCode]["loginType"].Int());
  return type == Type::Special ? "SpecialLoginBonusPanel" : "DailyLoginBonusPanel";
}

}  // namespace

void LoginBonusHost::LoadDailyLoginBonus() {
  BuildPanels();
  _duePanels = _activeLoginsBonus;
  // The filter works on a copy, so panels that are not due can still be browsed.
  std::erase_if(_duePanels, [](const auto& panel) { return !panel->IsDue(); });
  ShowNextActiveLoginBonus();
}

void LoginBonusHost::ShowNextActiveLoginBonus() {
  if (_duePanels.empty()) return;
  const auto panel = _duePanels.back();
  // The panel leaves the queue before it is shown, so the next call goes on to another one.
  _duePanels.pop_back();
  panel->Show();
  panel->GetLoginRewards();
}

void LoginBonusHost::ShowLoginBonus() {
  BuildPanels();
  if (!_activeLoginsBonus.empty()) _activeLoginsBonus.at(_activeLoginBonusIndex)->Show();
}

void LoginBonusHost::ChangeShowedLoginBonus(int step) {
  _activeLoginBonusIndex = WrapAround(_activeLoginBonusIndex + step, static_cast<int>(_activeLoginsBonus.size()));
  ShowLoginBonus();
}

void LoginBonusHost::BuildPanels() {
  // With no running bonus the list stays empty, and the save is read again at the next call.
  if (!_activeLoginsBonus.empty()) return;
  for (const std::string& code : GameSaveManager::LoadJson(keys::kDailyLoginBonus, Json::Object()).Keys()) {
    const auto node =
        AssetBundlesManager::Instantiate(kLoginBonusBundle, PanelTemplate(code), GetNode(), kBelowStatusBar);
    const auto panel = node->Get<DailyLoginBonusBase>();
    panel->SetLoginCode(this, code);
    _activeLoginsBonus.push_back(panel);
  }
}

}  // namespace brisquel

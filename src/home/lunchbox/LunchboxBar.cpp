/*
 * Keeps the lunchbox bar as one number in the save file and reads it afresh for each test and each
 * drawing, so no copy in memory can fall behind. Raising or emptying the bar saves the new number
 * first and then sees to the badge. The drawing functions change nothing but the nodes they are
 * given.
 */
#include "home/lunchbox/LunchboxBar.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "home/inventory/PlayerStatusBarInventoryController.h"
#include "rules/Lunchboxes.h"

namespace brisquel {
namespace {

int Value() {
  return GameSaveManager::LoadValueFromFile(keys::kLunchboxBar, 0);
}

}  // namespace

bool LunchboxBar::IsLunchboxBarFilled() {
  // The test is for equality, so a number above the full mark would not count as filled.
  return Value() == rules::kFullLunchboxBar;
}

void LunchboxBar::Raise(std::string_view lunchboxCode) {
  const int fill = GeneralInfo::GetLunchboxBarFillValue(lunchboxCode);
  GameSaveManager::SaveKeyToFile(keys::kLunchboxBar, rules::RaisedLunchboxBar(Value(), fill));
  // Reads back the number saved just above, so the save has to come first.
  if (IsLunchboxBarFilled()) AlertsNotificationManager::AddNotification(badge::kLunchboxesBar);
}

void LunchboxBar::Empty() {
  GameSaveManager::SaveKeyToFile(keys::kLunchboxBar, 0);
  AlertsNotificationManager::RemoveNotification(badge::kLunchboxesBar);
}

void LunchboxBar::Draw(const Node& bar) {
  // The cast keeps the fraction; two whole numbers would divide to 0 for a part-filled bar.
  bar.Child<Image>("Fill")->SetFillAmount(static_cast<float>(Value()) / rules::kFullLunchboxBar);
  bar.Child<Text>("Label")->SetText(fmt::format("{} %", Value()));
}

void LunchboxBar::LightButton(const Component& button, bool lit) {
  button.Get<Image>()->SetSprite(
      AssetBundlesManager::GetSprite(kInventoryBundle, lit ? "GetRewardButton" : "BlockedButton"));
}

}  // namespace brisquel

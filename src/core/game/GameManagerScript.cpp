/*
 * Backs the services that screens share: changing scene, the daily clock, number texts, common
 * popups and rewarded ads. The one shared instance keeps handles to the loading screen and the
 * connecting popup, so later static calls can tell whether a scene change is under way and can
 * reuse the popup.
 */
#include "core/game/GameManagerScript.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/ConnectingPopup.h"
#include "core/game/LoadingController.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "rules/DateChange.h"

namespace brisquel {

GameManagerScript& GameManagerScript::Instance() {
  return Shared<GameManagerScript>();
}

void GameManagerScript::LoadScene(std::string_view scene) {
  const auto screen = AssetBundlesManager::Instantiate("generic_ui_loading", "LoadingScreen", MainCanvas());
  // Nothing resets this handle by hand: it turns empty when the loading screen is destroyed, which
  // ends IsLeavingScene.
  Instance()._loading = screen->Add<LoadingController>();
  Instance()._loading->Load(std::string(scene));
}

bool GameManagerScript::IsLeavingScene() {
  return static_cast<bool>(Instance()._loading);
}

// In UTC, not the device's local day: the server, which cannot know the device's zone, resets the dailies at the same
// moment, and the two must agree.
Date GameManagerScript::GetNextDateChange() {
  return FromUnixSeconds(rules::NextDateChange(ToUnixSeconds(Clock::Now())));
}

std::string GameManagerScript::TimeToDateChange() {
  // 7,500 seconds split into 2 hours and 5 minutes, "2h 5m". Seconds are dropped, so the last 59
  // read "0m".
  const std::chrono::hh_mm_ss left{std::chrono::seconds(SecondsUntil(GetNextDateChange()))};
  const std::string hours = left.hours().count() > 0 ? fmt::format("{}h ", left.hours().count()) : "";
  return fmt::format("{}{}m", hours, left.minutes().count());
}

std::string GameManagerScript::NumericFormat(int64_t number) {
  constexpr int kThousand = 1000;
  // Each call peels off the last three digits: 1234567 gives NumericFormat(1234) and "567", hence
  // "1.234.567". The padding keeps the zeros of 1005 as "1.005", and std::abs leaves the minus
  // sign to the leading group alone.
  if (number > -kThousand && number < kThousand) return std::to_string(number);
  return fmt::format("{}.{:03}", NumericFormat(number / kThousand), std::abs(number % kThousand));
}

std::filesystem::path GameManagerScript::GetAssetBundlesPath() {
  return Engine::DataFolder() / "AssetBundles";
}

void GameManagerScript::LogOnFile(std::string message) {
  Log::Info(std::move(message));
}

void GameManagerScript::ShowConnectingPopup(std::string_view message) {
  auto& popup = Instance()._connectingPopup;
  // An earlier popup that is destroyed or gone is replaced; otherwise the same one opens again
  // with the new message.
  if (!popup || popup->IsGone()) {
    popup = AssetBundlesManager::Instantiate(kAlertsBundle, "ConnectingPopup", MainCanvas())->Get<ConnectingPopup>();
  }
  popup->Open(message);
}

void GameManagerScript::StopConnectingPopup() {
  if (const auto& popup = Instance()._connectingPopup) popup->Close();
}

void GameManagerScript::ShowServerMaintenancePopup() {
  AssetBundlesManager::Instantiate(kAlertsBundle, "ServerOffAlert", MainCanvas());
}

void GameManagerScript::InitializeMobileServices() {
  Platform::Ads().Initialize();
}

void GameManagerScript::ShowRewardedAD(std::function<void()> callback, std::string adId) {
  // The callback is dropped here, so the player has to ask again.
  if (!Platform::Ads().IsReady()) return AlertPopupManager::ShowActiveTextAlert("AD loading, please retry");
  Platform::Ads().Show([callback = std::move(callback), adId = std::move(adId)] {
    // The reward comes before the analytics event.
    Guarded(callback);
    Platform::GetAnalytics().AdComplete({true, Platform::Ads().Network(), "default", {{"adId", ""}, {"adID", adId}}});
  });
}

}  // namespace brisquel

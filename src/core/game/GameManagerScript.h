#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/game/GameState.h"
#include "core/game/MainCanvas.h"
#include "engine/base/Clock.h"

namespace brisquel {

class ConnectingPopup;
class LoadingController;

// The player's current selection, and the small services that every screen shares.
class GameManagerScript {
 public:
  static GameManagerScript& Instance();

  // Covers the screen with the loading screen, unloads the bundles and changes scene a few frames later.
  static void LoadScene(std::string_view scene);
  // From LoadScene until the old scene has gone: what it shows is covered, and it should start nothing new.
  static bool IsLeavingScene();
  static Date GetNextDateChange();
  // The time left until then: "2h 5m", or "40m".
  static std::string TimeToDateChange();
  // 10000 gives "10.000".
  static std::string NumericFormat(int64_t number);
  static std::filesystem::path GetAssetBundlesPath();
  static void LogOnFile(std::string message);

  // There is one, however often it is shown. It blocks every tap.
  static void ShowConnectingPopup(std::string_view message = "");
  static void StopConnectingPopup();
  static void ShowServerMaintenancePopup();

  // These change the save in memory; the caller syncs. Spending passes a negative value.
  static void UpdateCurrency(const std::string& currencyCode, int value);
  static void AddProfileAvatar(std::string_view avatarCode);
  static void AddClassicSkin(std::string_view skinCode);
  // What "currency.<code>" holds.
  static int GetCurrency(const std::string& currencyCode);
  // Does nothing on a screen without the bar.
  static void UpdatePlayerStatusBar(bool forceItemReload = false);
  // The amount raised by the player's percent bonus for that code.
  static int GetIncrementedValue(std::string_view currencyCode, int currencyValue);
  static int GetIncrementedValue(std::string_view currencyCode, float currencyValue);

  static void InitializeMobileServices();
  // The callback runs only when the ad was watched to its end. The id is a label for analytics.
  static void ShowRewardedAD(std::function<void()> callback, std::string adId);

  GameState _gameState = GameState::IntroMenu;
  int _world = 1;
  int _act = 1;
  // From 1 to 24 within its world.
  int _level = 1;
  std::string _levelType;
  Difficulties _difficulty = Difficulties::D0;

 private:
  Handle<ConnectingPopup> _connectingPopup;
  // Goes with the old scene.
  Handle<LoadingController> _loading;
};

}  // namespace brisquel

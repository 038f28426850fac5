/*
 * Binds each platform service to its desktop class and finds the folder where the game keeps its
 * data. The options reach only two of the services: the privacy address goes to the analytics and
 * the browser switch to the device. The components of the account chooser and the advert card are
 * registered apart from the services, with the methods that can be called by name.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <cstdlib>

#include "platform/Platform.h"
#include "platform/desktop/AccountChooser.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/HouseAdCard.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/LocalAccounts.h"
#include "platform/desktop/LoggedServices.h"

namespace brisquel {
namespace {

constexpr char kFolderName[] = "brisquel";

// An unset variable gives an empty path, which is not absolute, so DefaultDataFolder treats unset,
// empty and relative values alike.
std::filesystem::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

void InstallDesktopPlatform(const DesktopOptions& options) {
  Platform::Install<AccountSignIn, LocalAccounts>();
  Platform::Install<GameServices, LoggedGameServices>();
  Platform::Install<RewardedAds, HouseAds>();
  Platform::Install<Analytics, LoggedAnalytics>(options.analyticsPrivacyUrl);
  Platform::Install<Device, DesktopDevice>(options.opensBrowser);
}

void RegisterPlatformComponents(ComponentRegistry& registry) {
  registry.Add<AccountChooser>().Call("Choose", &AccountChooser::Choose).Call("Cancel", &AccountChooser::Cancel);
  registry.Add<HouseAdCard>().Call("Close", &HouseAdCard::Close);
}

std::filesystem::path DefaultDataFolder() {
  // A relative value is passed over, since it would make the folder depend on where the game was
  // started.
  if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / kFolderName;
  if (const auto home = PathFromEnvironment("HOME"); home.is_absolute()) return home / ".local/share" / kFolderName;
  throw Error("cannot find a data folder: set HOME or give --data-dir");
}

}  // namespace brisquel

#pragma once

#include <memory>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Shared.h"
#include "engine/base/TypeName.h"
#include "platform/AccountSignIn.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/RewardedAds.h"

namespace brisquel {

// The services outside the game. The app installs one of each, and a test may replace any.
class Platform {
 public:
  static AccountSignIn& Accounts() { return Installed<AccountSignIn>(); }
  static GameServices& Games() { return Installed<GameServices>(); }
  static RewardedAds& Ads() { return Installed<RewardedAds>(); }
  static Analytics& GetAnalytics() { return Installed<Analytics>(); }
  static Device& GetDevice() { return Installed<Device>(); }

  //   Platform::Install<RewardedAds, NoAds>()
  template <class Service, class Form, class... Args>
  static Form& Install(Args&&... args) {
    Shared<std::unique_ptr<Service>>() = std::make_unique<Form>(std::forward<Args>(args)...);
    return static_cast<Form&>(Installed<Service>());
  }

 private:
  template <class Service>
  static Service& Installed() {
    const auto& service = Shared<std::unique_ptr<Service>>();
    if (!service) throw Error("the platform has no {}", TypeName(typeid(Service)));
    return *service;
  }
};

}  // namespace brisquel

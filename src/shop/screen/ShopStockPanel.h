#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/alerts/ConfirmAlert.h"
#include "core/link/Reply.h"
#include "engine/base/Clock.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Button.h"

namespace brisquel {

// What the merchants and the capsules share: offers that are replaced by a countdown, for Embers, or for an ad.
class ShopStockPanel : public Component {
 public:
  // A refresh by time came to nothing. The link has told the player.
  Event<>& RefreshFailed() { return _refreshFailed; }

 protected:
  struct Stock {
    // As the texts name it.
    const char* name;
    const char* byTimePath;
    const char* byPlayerPath;
    const char* refreshDateKey;
    int embersCost;
    const char* adDaily;
    const char* adId;
  };

  explicit ShopStockPanel(const Stock& stock) : _stock(stock) {}

  void Awake() override;
  bool IsRefreshDue() const;
  void RefreshByTime();
  // Also stores the date, without a sync.
  void CountDownTo(Date refreshDate);
  // To the date that has not come yet.
  void CountDownToStoredDate();
  void Toast(std::string_view text) const;

  // These two apply a reply to the save in memory and to the screen.
  virtual void RefreshByTimeCallback(const Reply& reply) = 0;
  virtual void RefreshByPlayerCallback(const Reply& reply, bool paidWithEmbers) = 0;
  // Why the player may not refresh now, funds and ads aside. Empty when there is no reason.
  virtual std::string_view RefreshRefusal(bool withEmbers) const = 0;

  // Runs whenever offers have been shown on loading or by time.
  std::function<void()> _initEndedCallback;
  Handle<Node> _popupsPanel;
  Handle<Button> _refreshWithEmbersButton;

 private:
  void Update() override;
  void ApplyRefreshByTime(const Reply& reply);
  // Why the player may not refresh now, funds aside; empty when there is no reason. The button looks it meanwhile.
  std::string_view Refusal(bool withEmbers) const;
  bool MayRefresh(bool withEmbers) const;
  void LoadAdRefreshButton() const;

  void ShowEmbersRefreshAlertPanel();
  void ConfirmRefreshWithEmbers();
  void RefreshMerchantsPlayerEmbersCallback(const Reply& reply);

  void ShowAdRefreshAlertPanel();
  void ShowAdIfAvailable();
  void ConfirmRefreshWithAd();
  void RefreshMerchantsPlayerADCallback(const Reply& reply);

  Stock _stock;
  Event<> _refreshFailed;
  Handle<Text> _refreshTimer;
  Handle<Button> _refreshWithAdButton;
  Handle<ConfirmAlert> _adRefreshAlertPanel;
  // None while no countdown runs.
  std::optional<Date> _refreshDate;
  int64_t _timerTotalSeconds = -1;
};

}  // namespace brisquel

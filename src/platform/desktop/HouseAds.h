#pragma once

#include "engine/scene/Node.h"
#include "platform/RewardedAds.h"

namespace brisquel {

// No ad network: the game shows a card about itself. The consent is kept, though nothing is ever collected.
class HouseAds final : public RewardedAds {
 public:
  void Initialize() override;
  std::string Network() const override { return "House"; }
  bool IsReady() const override { return !_card; }
  void Show(std::function<void()> onCompleted) override;

  void GrantConsent() override;
  void GrantNetworkConsent() override;
  void RevokeNetworkConsent() override;
  Consent NetworkConsent() const override;

 private:
  Handle<Node> _card;
};

}  // namespace brisquel

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/save/SaveKeys.h"
#include "engine/base/Clock.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "shop/supply/SupplyReward.h"

namespace brisquel {

class ShopSupplyController;

// A bundle or an offer. Its kind says when it is on sale and what a purchase leaves in the save.
class ShopSupplyButtonBase : public Component {
 public:
  void SetSupplyCode(std::string supplyCode);

 protected:
  struct InfoLine {
    std::string label;
    std::vector<SupplyReward> rewards;
  };

  void Awake() override;

  // Lays the button out from the save.
  virtual void SetSupply() = 0;
  virtual void BuySupply();
  // Grants the goods and notes the purchase, in memory.
  virtual void BuySupplyCallback() = 0;
  // By default a line for each reward on the card.
  virtual std::vector<InfoLine> InfoLines() const;

  // Sends the code. After the callback the save is synced and the balances are redrawn.
  void Request(std::string_view path, std::function<void()> callback);
  void ShowRewards(std::vector<SupplyReward> rewards);
  // Grants what the card shows.
  void GrantRewards() const;
  void ShowSoldOut(std::string_view label = "Sold Out") const;
  void SetFace(std::string_view sprite, std::string_view label, bool interactable) const;
  void SetPicture(std::string_view sprite) const;
  std::vector<InfoLine> StepLines(std::string_view word, int steps) const;

  // None when the key holds no date.
  std::optional<Date> LoadDate(const KeyFamily& key) const;
  // The bundle's row of the table.
  std::optional<Json> Terms() const;
  // Whether it is listed, and its purchasable date has passed.
  bool HasReopened() const;
  // The days are the table's unless given.
  void CloseFor(std::optional<int> days = {}) const;

  std::string _supplyCode;
  Handle<Button> _purchaseSupplyButton;
  Handle<Node> _rewardsSpawnPanel;

 private:
  void ShowSupplyInfo();
  void DestroySupplyInfo(const Handle<Node>& info) const { info->Destroy(); }
  void UpdateCurrencyBar() const;

  std::vector<SupplyReward> _rewards;
  Handle<Image> _supplyImage;
  Handle<ShopSupplyController> _supply;
};

}  // namespace brisquel

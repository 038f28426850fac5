/*
 * Declares the card for a skin offer, which is filled from outside through SetSkinButton and
 * handles its own clicks.
 */
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "rules/Reward.h"

namespace brisquel {

class ShopSkinsPanelController;

// One skin on offer, with the gift that comes with it.
class ShopClassicSkinButton final : public Component {
 public:
  void SetSkinButton(const std::string& skinCode, bool purchased, const rules::Reward& bonus);

 private:
  void Awake() override;
  void WatchSkin() const;
  void SendPurchase();
  void BuySkinCallback() const;
  void ShowSoldOut(std::string_view animation) const;

  // Found among the nodes above this one, so the card has to sit beneath the skins panel.
  Handle<ShopSkinsPanelController> _controller;
  Handle<Button> _buySkinButton;
  std::string _skinCode;
  rules::Reward _bonus;
  Handle<Text> _skinNameText;
  Handle<Animator> _soldOutImage;
};

}  // namespace brisquel

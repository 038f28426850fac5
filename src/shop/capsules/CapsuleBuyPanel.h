#pragma once

#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "shop/capsules/CapsuleOffer.h"

namespace brisquel {

// Shows a capsule's offer, and what it would do for the items bar.
class CapsuleBuyPanel final : public Component {
 public:
  void Open(const CapsuleOffer& offer) const;

 private:
  void Awake() override;
  void PreviewBar(int barFillValue) const;

  Handle<Text> _itemNameText;
  Handle<Text> _itemBarFillValueText;
  Handle<Image> _itemsBarFill1;
  Handle<Image> _itemsBarFill2;
  Handle<Image> _itemsBarNextRewardImage;
  Handle<Node> _buyItemButton;
};

}  // namespace brisquel

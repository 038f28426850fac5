#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/BoundCall.h"
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace brisquel {

// A click makes the call bound in content, then tells the listeners. A subclass that overrides a hook calls it too.
class Button : public Control {
 public:
  //   OnClick(this, &Shop::Buy)    OnClick(this, &Shop::Buy, slot)    OnClick(this, [this] { Close(); })
  template <class Owner, class Function, class... Bound>
  ListenerId OnClick(Owner* owner, Function function, Bound... bound) {
    return _clicked.Add(owner, std::move(function), std::move(bound)...);
  }
  // Clearing it leaves the call bound in content.
  Event<>& Clicked() { return _clicked; }
  Event<>& Pressed() { return _pressed; }
  // Also when the press ends without a click.
  Event<>& Released() { return _released; }

  void SetInteractable(bool interactable) override;
  // The disabled look on a button that still answers taps, as one whose tap only says why it cannot act now.
  void SetLooksDisabled(bool looksDisabled);
  bool LooksDisabled() const { return _looksDisabled; }
  // Empty for a silent button.
  const AudioClip& Sound() const { return _sound; }

 protected:
  void Configure(const Props& props) override;
  void OnEnable() override { RefreshLook(); }
  void OnDisable() override;
  void LateUpdate() override;

  void HandlePress(Vec2 point) override;
  void HandleRelease() override;
  void HandleClick() override;

 private:
  void RefreshLook();
  float HeldSquash() const;

  BoundCall _call;
  AudioClip _sound;
  Event<> _clicked;
  Event<> _pressed;
  Event<> _released;

  // The child whose Image wears the disabled look; none for the button's own.
  std::string _lookNode;
  Sprite _disabledSprite;
  std::optional<Color> _disabledColor;
  // What the disabled look has replaced.
  Sprite _usualSprite;
  Color _usualColor;
  bool _looksDisabled = false;
  bool _disabledLookAsked = false;
  // The image shows the disabled look that this button put on it, unless code has drawn over it since.
  bool _wearsDisabledLook = false;

  bool _squashes = true;
  bool _held = false;
  float _squashSpeed = 0;
};

}  // namespace brisquel

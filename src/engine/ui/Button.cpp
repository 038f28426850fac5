#include "engine/ui/Button.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"

namespace brisquel {
namespace {

// A held button shrinks by this share, but by no more canvas units than this.
constexpr float kSquashShare = 0.09f;
constexpr float kSquashUnits = 30;
// A spring that overshoots once, visibly.
constexpr float kStiffness = 900;
constexpr float kDamping = 20;
constexpr float kAtRest = 0.001f;

}  // namespace

void Button::Configure(const Props& props) {
  Control::Configure(props);
  _call = BoundCall(props);
  _sound = props.Asset<AudioClip>("sound");
  _squashes = props.Flag("squash", true);
  _disabledSprite = props.Asset<Sprite>("disabled-sprite");
  _lookNode = props.String("look");
  if (props.Has("disabled-color")) _disabledColor = props.Tint("disabled-color");
}

void Button::SetInteractable(bool interactable) {
  Control::SetInteractable(interactable);
  RefreshLook();
}

void Button::SetLooksDisabled(bool looksDisabled) {
  _disabledLookAsked = looksDisabled;
  // A picture that code has set meanwhile gives way to the disabled look again.
  if (looksDisabled) _looksDisabled = false;
  RefreshLook();
}

// A picture or colour that code has set meanwhile is not taken back.
void Button::RefreshLook() {
  const bool disabled = !IsInteractable() || _disabledLookAsked;
  if (_looksDisabled == disabled) return;
  _looksDisabled = disabled;
  const auto image = (_lookNode.empty() ? GetNode() : GetNode()->Child(_lookNode))->TryGet<Image>();
  if (!image) return;

  if (_looksDisabled) {
    // Asked again while it still wears the look: what the look replaced is known already, and may be alike.
    if (!_wearsDisabledLook || image->GetSprite() != _disabledSprite) _usualSprite = image->GetSprite();
    if (!_wearsDisabledLook || image->GetColor() != _disabledColor) _usualColor = image->GetColor();
    _wearsDisabledLook = true;
    if (_disabledSprite) image->SetSprite(_disabledSprite);
    if (_disabledColor) image->SetColor(*_disabledColor);
    return;
  }
  _wearsDisabledLook = false;
  if (_disabledSprite && image->GetSprite() == _disabledSprite) image->SetSprite(_usualSprite);
  if (image->GetColor() == _disabledColor) image->SetColor(_usualColor);
}

void Button::HandlePress(Vec2) {
  _held = true;
  // At once, so that the shortest tap is felt too.
  if (_squashes) GetNode()->GetPose().squash = Lerp(1.0f, HeldSquash(), 0.5f);
  _pressed.Fire();
}

void Button::HandleRelease() {
  _held = false;
  _released.Fire();
}

void Button::HandleClick() {
  if (_sound) Audio::Effects().PlayOneShot(_sound);
  Guarded([this] { _call.Invoke(*GetNode()); });
  _clicked.Fire();
}

// One that spans the screen would bare its edges.
float Button::HeldSquash() const {
  const Vec2 size = GetNode()->Size();
  return size.x >= kCanvasSize.x ? 1 : 1 - std::min(kSquashShare, kSquashUnits / std::max({size.x, size.y, 1.0f}));
}

void Button::LateUpdate() {
  float& squash = GetNode()->GetPose().squash;
  const float goal = _held && _squashes ? HeldSquash() : 1;
  if (std::abs(goal - squash) < kAtRest && std::abs(_squashSpeed) * kFrameSeconds < kAtRest) {
    squash = goal;
    _squashSpeed = 0;
    return;
  }
  const float seconds = std::min(Time::RealDelta(), kFrameSeconds);
  _squashSpeed += (kStiffness * (goal - squash) - kDamping * _squashSpeed) * seconds;
  squash += _squashSpeed * seconds;
}

void Button::OnDisable() {
  GetNode()->GetPose().squash = 1;
  _squashSpeed = 0;
}

}  // namespace brisquel

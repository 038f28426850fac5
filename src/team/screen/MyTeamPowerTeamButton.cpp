/*
 * Shows one team slot and turns taps into edits, which it passes to the controller; the controller
 * calls back SetTeamPower() or Clear() to redraw it. With a card selected a tap acts at once.
 * Otherwise taps on a filled slot are only counted, and Update() decides whether they make a
 * double tap.
 */
#include "team/screen/MyTeamPowerTeamButton.h"

#include <fmt/format.h>

#include "core/powers/PowerArt.h"
#include "core/powers/StarRow.h"
#include "data/save/Powers.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Props.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "team/screen/MyTeamController.h"

namespace brisquel {
namespace {

constexpr float kDoubleTapSeconds = 0.25f;

}  // namespace

void MyTeamPowerTeamButton::Configure(const Props& props) {
  _powerTeamPosition = props.Int("position", 0);
}

void MyTeamPowerTeamButton::Awake() {
  _team = MyTeamController::Find();
  Get<Button>()->OnClick(this, &MyTeamPowerTeamButton::ChangeTeamPower);
}

void MyTeamPowerTeamButton::SetTeamPower(const std::string& powerCode) {
  const save::Power power = save::LoadPower(powerCode);
  _isInTheTeam = true;
  Get<Image>()->SetSprite(PowerCardPicture(powerCode, power.powerClass));
  Get<Image>()->SetColor(kWhite);
  Get<Animator>()->Play("TeamPowerSlotAnim");
  Child("Stars")->Show();
  StarRow(Child("Stars")).Show(power.stars);
  Child("EmptyLabel")->Hide();

  const auto maxedEffect = Child<Animator>("MaxedEffect");
  const bool isMaxed = power.stars >= rules::kMaxPowerStars;
  maxedEffect->SetShown(isMaxed);
  // Positions count from 0 and the clips from 1: slot 0 plays "MaxedCardEffectAnim1".
  if (isMaxed) maxedEffect->Play(fmt::format("MaxedCardEffectAnim{}", _powerTeamPosition + 1));
}

void MyTeamPowerTeamButton::Clear() {
  _isInTheTeam = false;
  Get<Image>()->SetSprite({});
  Get<Image>()->SetColor(kWhite.WithAlpha(0));
  for (const auto& child : GetNode()->Children()) child->Hide();
}

void MyTeamPowerTeamButton::ChangeTeamPower() {
  if (_team->IsInChangeMode()) {
    _team->ChangeTeamPower(_powerTeamPosition);
    // Runs even when the controller refuses a duplicate, so a tap always ends change mode.
    _team->DeselectPowers();
  } else if (_isInTheTeam) {
    ++_clicks;
  }
}

void MyTeamPowerTeamButton::Update() {
  if (_clicks == 0) return;
  // Time runs from the first tap. With frames of 0.1 seconds it reads 0.1, 0.2, then 0.3, which is
  // past 0.25, and a lone tap is forgotten.
  _clickTimer += Time::Delta();
  const bool isDoubleTap = _clicks >= 2;
  // Tested before the time limit, so a second tap counts even if this frame passes it.
  if (isDoubleTap) _team->RemoveTeamPower(_powerTeamPosition);
  if (isDoubleTap || _clickTimer > kDoubleTapSeconds) ResetClicks();
}

void MyTeamPowerTeamButton::ResetClicks() {
  _clicks = 0;
  _clickTimer = 0;
}

}  // namespace brisquel

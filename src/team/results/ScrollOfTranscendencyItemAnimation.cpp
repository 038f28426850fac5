/*
 * Fly() keeps the time and Update() does the moving: the flag _start, set after half a second,
 * lets the scroll go.
 */
#include "team/results/ScrollOfTranscendencyItemAnimation.h"

#include "engine/animation/Animator.h"

namespace brisquel {
namespace {

constexpr float kHang = 0.5f;
constexpr float kUntilFade = 0.2f;
constexpr float kFade = 0.5f;
constexpr float kStepPerFrame = 20;

}  // namespace

Routine ScrollOfTranscendencyItemAnimation::Fly() {
  co_await Seconds(kHang);
  _start = true;
  co_await Seconds(kUntilFade);
  Get<Animator>()->Play("ScrollItemFadeAnim");
  DestroyNode(kFade);
}

void ScrollOfTranscendencyItemAnimation::Update() {
  // The step is per frame, so a scroll 400 units away arrives after 20 frames.
  if (_start) GetNode()->SetPosition(MoveTowards(GetNode()->Position(), {0, 0}, kStepPerFrame));
}

}  // namespace brisquel

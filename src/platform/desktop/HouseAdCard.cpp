/*
 * Runs the advert card from countdown to reward. Run hands the callback to the CountDown routine,
 * which holds it until the time is up and only then moves it to _earned. Close removes the card
 * and posts whatever _earned holds, so closing early drops the reward.
 */
#include "platform/desktop/HouseAdCard.h"

#include "engine/base/MainQueue.h"
#include "engine/base/Shared.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {
namespace {

constexpr float kAdSeconds = 5;

}  // namespace

void HouseAdCard::Run(std::function<void()> onCompleted) {
  StartRoutine(CountDown(std::move(onCompleted)));
}

Routine HouseAdCard::CountDown(std::function<void()> onCompleted) {
  const auto label = Child<Text>("Countdown/Seconds");
  const auto bar = Child<Image>("Countdown/Fill");
  // With 2.5 seconds left the label says 3 and the bar is half full.
  for (float left = kAdSeconds; left > 0; left -= Time::RealDelta()) {
    label->SetText(fmt::format("Reward in {}", std::ceil(left)));
    bar->SetFillAmount(1 - left / kAdSeconds);
    co_await NextFrame();
  }
  _earned = std::move(onCompleted);
  Child("Countdown")->Hide();
  Child("CollectAdReward")->Show();
}

void HouseAdCard::Close() {
  DestroyNode();
  // The exchange empties _earned, so the reward can be posted only once.
  if (_earned) Shared<MainQueue>().Post(std::exchange(_earned, {}));
}

}  // namespace brisquel

/*
 * Plays the conversion on an effect instantiated from an asset bundle. Create picks the effect by
 * the power's rarity and adds this component to it. SetAnimation then dresses the parts, works out
 * the infusions gained and starts Convert, which goes through fade, charge, explosion and
 * transformation on timed waits and ends by showing the amount. Nothing plays until SetAnimation
 * is called.
 */
#include "core/rewards/PowerItemConversionAnimation.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "rules/PowerPoints.h"

namespace brisquel {

constexpr char kPower[] = "Power";
constexpr char kCharge[] = "ChargeEffect";
constexpr char kExplosion[] = "ExplosionEffect";
constexpr char kLight[] = "LightEffect";

// The four waits add up to 0.25 + 1.5 + 0.25 + 0.33 = 2.33 seconds, which is kSeconds in the
// header. A change to one of them has to be carried over there.
constexpr float kFadeSeconds = 0.25f;
constexpr float kChargeSeconds = 1.5f;
constexpr float kExplosionSeconds = 0.25f;
constexpr float kTransformationSeconds = 0.33f;
constexpr Vec2 kInfusionSize{400, 400};

Handle<PowerItemConversionAnimation> PowerItemConversionAnimation::Create(std::string_view powerCode,
                                                                          const Handle<Node>& parent, Vec2 position) {
  const std::string name = "PPConversionAnim" + GeneralInfo::GetPowerRarity(powerCode);
  return AssetBundlesManager::Instantiate("powers_ui_maxedconversion", name, parent, position)
      ->Add<PowerItemConversionAnimation>();
}

void PowerItemConversionAnimation::SetAnimation(std::string_view powerCode, int ppValue, int canvasLayer, float scale) {
  Child<Image>(kPower)->SetSprite(PowerPointsIcon(powerCode));
  // The light and the amount bar are not in this list and keep the scale of the template.
  for (const char* part : {kPower, kCharge, kExplosion}) Child(part)->SetScale(scale);

  GetNode()->SetOrder(canvasLayer);
  Child(kCharge)->SetOrder(canvasLayer + 1);
  Child(kExplosion)->SetOrder(canvasLayer + 1);
  Child(kLight)->SetOrder(canvasLayer - 1);

  // The power is counted as having all its stars, whatever the caller passes. The dereference
  // below relies on AddPP giving infusions for that star count.
  const rules::PpGain gain = rules::AddPP(GeneralInfo::GetPowerRarity(powerCode), rules::kMaxPowerStars, ppValue);
  StartRoutine(Convert(*gain.infusions));
}

Routine PowerItemConversionAnimation::Convert(rules::Reward infusions) {
  const Handle<Node> power = Child(kPower);
  power->Get<Animator>()->Play("PowerPPFadeOutAnim");
  co_await Seconds(kFadeSeconds);
  Child(kCharge)->Show();
  co_await Seconds(kChargeSeconds);
  Child(kExplosion)->Show();
  co_await Seconds(kExplosionSeconds);

  // The node that showed the PP becomes the infusion: its sprite and size are changed after the
  // explosion's wait and before the transformation clip starts.
  power->Get<Image>()->SetSprite(CurrencyIcon(infusions.code));
  power->SetSize(kInfusionSize);
  power->Get<Animator>()->Play("InfusionTransformationAnim");
  co_await Seconds(kTransformationSeconds);

  Child(kLight)->Show();
  Child("AmountBar")->Show();
  Child<Text>("Amount")->SetText(GameManagerScript::NumericFormat(infusions.amount));
}

}  // namespace brisquel

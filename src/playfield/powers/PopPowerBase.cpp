/*
 * Runs a power's pop from waking to the end of its effect. The first pop of a code builds the
 * power's status and leaves it with the manager, where later pops find it. A tap starts the
 * cooldown, runs the derived class's PowerEffect and then destroys the node, while an escape just
 * starts the cooldown. The other helpers are steps for derived classes to use.
 */
#include "playfield/powers/PopPowerBase.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/powers/PowerArt.h"
#include "data/GeneralInfo.h"
#include "data/save/Powers.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "playfield/PlayfieldController.h"
#include "playfield/powers/GameplayPowerButton.h"
#include "playfield/powers/GameplayPowersManager.h"

namespace brisquel {
namespace {

constexpr float kExplosionSeconds = 3;
constexpr float kLingerSeconds = 0.2f;

}  // namespace

void PopPowerBase::CustomInit() {
  MirrorSprite();
  TurnAtRandom();
  _powerClass = save::LoadPower(_powerCode).powerClass;
  const GameplayPowersManager& manager = GameplayPowersManager::Instance();
  if (!manager.GetPowerStatus(_powerCode)) BuildStatus();
  // Read back from the manager, so the pop that built the status and those after it share one
  // object.
  _powerStatus = manager.GetPowerStatus(_powerCode);
  SetPowerGraphic();
}

void PopPowerBase::BuildStatus() const {
  GameplayPowersManager& manager = GameplayPowersManager::Instance();
  const GeneralInfo::PowerStats stats = GeneralInfo::GetPowerStats(_powerCode, save::LoadPower(_powerCode).stars);
  // Without an advantage this is 0, so StartAdvantage and StopAdvantage need no test of their own.
  const int advantageDamage = manager.IsElementAdvantaged(GeneralInfo::GetPowerElement(_powerCode)) ? 1 : 0;
  const auto status = std::make_shared<PopPowerStatus>(stats.radius, stats.duration, advantageDamage);
  // Filled before it is handed over, because the manager gives it out as const.
  FillStatus(*status, _powerClass);
  manager.AddPowerStatus(_powerCode, status);
}

void PopPowerBase::SetPowerGraphic() {
  Child<SpriteRenderer>("Picture")->SetSprite(PowerPicture(_powerCode, _powerClass));
  const std::string rarity = GeneralInfo::GetPowerRarity(_powerCode);
  AssetBundlesManager::Instantiate("gameplay_powers_aura_" + rarity, "PowerAura" + rarity, Child("Look"));
}

void PopPowerBase::PopHit() {
  Get<Animator>()->SetBool("Popped", true);
  StartRoutine(RunEffect());
}

Routine PopPowerBase::RunEffect() {
  // Comes before the wait, so the cooldown runs alongside the effect and not after it.
  StartCooldown();
  co_await PowerEffect();
  co_await RealSeconds(kLingerSeconds);
  DestroyNode();
}

void PopPowerBase::StartCooldown() const {
  PlayfieldController::Current().GetPowerButton(_powerFrameIndex)->PowerUsed();
}

Template PopPowerBase::GetTemplate(std::string_view name) const {
  return AssetBundlesManager::GetAsset<Template>(Bundle(), name);
}

void PopPowerBase::Settle() {
  BlockPop();
  _popCollider->SetEnabled(false);
  Child("Trail")->Hide();
}

void PopPowerBase::Explode(const Template& powerExplosion) const {
  SpawnEffect(powerExplosion)->Destroy(kExplosionSeconds);
}

void PopPowerBase::StartAbilities() const {
  // Clones go in, so the next pop of this power starts from abilities whose time has not run.
  GameplayPowersManager::Instance().AddAbilities(
      _powerStatus->GetActiveAbilitiesListByNatureFilter(AbilityNature::Temporal));
}

void PopPowerBase::StartAdvantage() const {
  // Adds to a sum shared by all powers: two favoured ones running together add 2. A start without
  // its stop would leave the sum raised.
  GameplayPowersManager::Instance().AddAdvantageDamage(_powerStatus->GetAdvantageDamage());
}

void PopPowerBase::StopAdvantage() const {
  GameplayPowersManager::Instance().AddAdvantageDamage(-_powerStatus->GetAdvantageDamage());
}

}  // namespace brisquel

#include "playfield/powers/GameplayPowerButton.h"

#include "core/assets/AssetBundlesManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Powers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace brisquel {

constexpr Color kDisabledTint = Color::Grey(0.54f);

void GameplayPowerButton::SetPowerButton(int powerSlot, const std::string& powerCode) {
  _powerSlot = powerSlot;
  const std::string element = GeneralInfo::GetPowerElement(powerCode);
  const auto show = [this](std::string_view image, const std::string& sprite) {
    Child<Image>(image)->SetSprite(AssetBundlesManager::GetSprite("gameplay_ui_hud", sprite));
  };
  Child<Image>("Element")->SetSprite(AssetBundlesManager::GetSprite("powers_elements", element));
  show("ElementCircle", element + "Circle");
  show("PowerImage", fmt::format("Icon{}_C{}", powerCode, save::LoadPower(powerCode).powerClass));
  show("CooldownBar", "PowerDuration" + GeneralInfo::GetPowerRarity(powerCode));
}

void GameplayPowerButton::SetArmed(bool armed) {
  Get<Button>()->SetInteractable(armed);
  Get<Collider>()->SetEnabled(armed);
  Child<Image>("PowerImage")->SetColor(armed ? kWhite : kDisabledTint);
}

}  // namespace brisquel

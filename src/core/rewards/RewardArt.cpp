/*
 * Finds sprites in asset bundles by code, each kind with its own bundle and naming, and puts them
 * on images. PictureOrNone turns a lookup's Error into the empty sprite, which ShowPicture answers
 * by disabling the image; ShowPictureOrNone chains the two.
 */
#include "core/rewards/RewardArt.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "core/assets/AssetBundlesManager.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/render/Image.h"

namespace brisquel {
namespace {

// Each missing picture is told once a run, however often a list is drawn.
struct MissingPictures {
  // Holds the error texts, so failures with the same words count as one.
  std::set<std::string> logged;
};

}  // namespace

Sprite CurrencyIcon(std::string_view code) {
  return AssetBundlesManager::GetSprite("generic_ui_currency", code);
}

Sprite PowerPointsIcon(std::string_view powerCode) {
  return AssetBundlesManager::GetSprite("powers_ui_pp", fmt::format("{}PP", powerCode));
}

Sprite AvatarIcon(std::string_view avatarCode) {
  return AssetBundlesManager::GetSprite("status_ui_avatars", avatarCode);
}

// The code goes into both names: "Red" looks for "MailIconRed" in the bundle "pops_classicRed".
Sprite SkinIcon(std::string_view skinCode) {
  return AssetBundlesManager::GetSprite(fmt::format("pops_classic{}", skinCode), fmt::format("MailIcon{}", skinCode));
}

Sprite PictureOrNone(const std::function<Sprite()>& lookup) {
  try {
    return lookup();
  } catch (const Error& error) {
    // The second member is true only when the text was not yet in the set. Exceptions other than
    // Error pass through to the caller.
    if (Shared<MissingPictures>().logged.emplace(error.what()).second) {
      Log::Warning(fmt::format("drawn without its picture: {}", error.what()));
    }
    return {};
  }
}

void ShowPicture(const Handle<Image>& image, const Sprite& picture) {
  // This also enables the image again, so one that is reused recovers when a picture is found.
  image->SetEnabled(static_cast<bool>(picture));
  if (picture) image->SetSprite(picture);
}

void ShowPictureOrNone(const Handle<Image>& image, const std::function<Sprite()>& lookup) {
  ShowPicture(image, PictureOrNone(lookup));
}

}  // namespace brisquel

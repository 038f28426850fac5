/*
 * Resolves a link name in two steps: an address from the settings wins, and a page template in the
 * bundle is the fallback.
 */
#include "core/navigation/Links.h"

#include "core/Settings.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/MainCanvas.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"

namespace brisquel {
namespace {

constexpr char kPagesBundle[] = "pages";

}  // namespace

bool Links::Exists(std::string_view name) {
  return !Settings::Current().Link(name).empty() || Assets::Has<Template>(kPagesBundle, name);
}

void Links::Open(std::string_view name) {
  const std::string address = Settings::Current().Link(name);
  if (!address.empty()) return Platform::GetDevice().OpenUrl(address);

  const auto page = AssetBundlesManager::Instantiate(kPagesBundle, name, MainCanvas());
  // Each call makes a new page, so closing destroys it instead of hiding it for reuse.
  page->Child<Button>("ClosePage")->OnClick(page.Get(), [page] { page->Destroy(); });
}

}  // namespace brisquel

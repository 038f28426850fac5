/*
 * Runs the news carousel: one banner and one tick are made per news item, and the index of the
 * current banner decides what is in view. A timer moves it on, and a step from outside goes
 * through the same method. Tapping a banner opens the reader at that item and marks the news as
 * read.
 */
#include "home/news/HomeNewsBannersController.h"

#include "core/game/MainCanvas.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/Carousel.h"
#include "home/KeptPanel.h"
#include "home/news/HomeShowNewsPanelController.h"

namespace brisquel {
namespace {

constexpr char kHasReadNewsKey[] = "user.prefs";
constexpr float kSecondsPerBanner = 5;
constexpr float kFirstTickX = -290;
constexpr float kTickSpacing = 35;

}  // namespace

void HomeNewsBannersController::Awake() {
  _bannersPanel = Child("Banners");
  _checkboxPanel = Child("Ticks");
  _bannersText = Child<Text>("Counter");
  // Each call also raises the count that the drawing below relies on.
  for (const News& news : LoadNews()) AddBanner(news.code);
  DrawBanners();
  DrawNewDot();
}

void HomeNewsBannersController::Update() {
  _timer += Time::Delta();
  if (_timer >= kSecondsPerBanner) NextPrevBanner(1);
}

void HomeNewsBannersController::NextPrevBanner(int step) {
  _currentBannerIndex = WrapAround(_currentBannerIndex + step, _totalNews);
  DrawBanners();
}

void HomeNewsBannersController::ShowNewsPanel(int newsIndex) {
  ShowKeptPanel(_showNewsPanel, kNewsBundle, "ShowNewsPanel", MainCanvas());
  // Saved before the dot is redrawn, because the dot is read from this flag.
  GameSaveManager::SaveKeyToFileAndSync(kHasReadNewsKey, kYes);
  DrawNewDot();
  // Follows the call that shows the panel, since the handle is empty until the panel has first
  // been made.
  _showNewsPanel->Get<HomeShowNewsPanelController>()->SetShowNewsPanel(newsIndex);
}

void HomeNewsBannersController::AddBanner(const std::string& newsCode) {
  // Takes the count as it was before this banner, so the first gets index 0, matching its place
  // among the children.
  const int index = _totalNews++;
  const auto banner = AssetBundlesManager::Instantiate(kNewsBundle, "NewsBanner", _bannersPanel);
  banner->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kNewsBundle, newsCode));
  banner->Get<Button>()->OnClick(this, &HomeNewsBannersController::ShowNewsPanel, index);
  // Ticks run to the right from the first: index 2 lies at -290 + 35 * 2 = -220.
  const Vec2 tickPosition{kFirstTickX + kTickSpacing * static_cast<float>(index), 0};
  AssetBundlesManager::Instantiate(kNewsBundle, "NewsCheckbox", _checkboxPanel, tickPosition);
}

void HomeNewsBannersController::DrawBanners() {
  for (int index = 0; index < _totalNews; ++index)
    _bannersPanel->ChildAt(index)->SetShown(index == _currentBannerIndex);
  MarkTick(*_checkboxPanel, _currentBannerIndex);
  // The index counts from 0 and the label from 1, so index 0 of 4 reads \"1/4\".
  _bannersText->SetText(fmt::format("{}/{}", _currentBannerIndex + 1, _totalNews));
  // Starting again here gives each banner its full five seconds, also after a step by hand.
  _timer = 0;
}

void HomeNewsBannersController::DrawNewDot() const {
  Child("Dot")->SetShown(!GameSaveManager::LoadFlag(kHasReadNewsKey));
}

}  // namespace brisquel

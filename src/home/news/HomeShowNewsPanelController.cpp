#include "home/news/HomeShowNewsPanelController.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "home/Carousel.h"

namespace brisquel {

void HomeShowNewsPanelController::Awake() {
  Child<Button>("Previous")->OnClick(this, &HomeShowNewsPanelController::Turn, -1);
  Child<Button>("Next")->OnClick(this, &HomeShowNewsPanelController::Turn, 1);
  Child<Button>("Close")->OnClick(this, &Component::Hide);
  _newsList = LoadNews();
  for (size_t tick = 0; tick < _newsList.size(); ++tick) {
    AssetBundlesManager::Instantiate(kNewsBundle, "NewsNavTick", Child("Ticks"));
  }
}

void HomeShowNewsPanelController::SetShowNewsPanel(int newsIndex) {
  constexpr float kTop = 1;
  _currentNewsIndex = newsIndex;
  const News& news = _newsList.at(newsIndex);
  Child<Image>("Picture")->SetSprite(AssetBundlesManager::GetSprite(kNewsBundle, news.code + "Panel"));
  MarkTick(*Child("Ticks"), newsIndex);

  const auto story = Child<ScrollView>("Story");
  story->SetShown(news.hasText);
  if (!news.hasText) return;
  story->Child<Text>("Text")->SetText(news.text);
  story->SetNormalisedPosition(kTop);
}

void HomeShowNewsPanelController::Turn(int step) {
  SetShowNewsPanel(WrapAround(_currentNewsIndex + step, static_cast<int>(_newsList.size())));
}

}  // namespace brisquel

/*
 * Shows one news item at a time, with its picture, an optional story and a row of ticks that marks
 * its place in the list. Awake loads the list once and makes a tick for each item. After that the
 * arrows come through Turn to SetShowNewsPanel, which keeps the index that the next step counts
 * from.
 */
#include "home/news/HomeShowNewsPanelController.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "home/Carousel.h"

namespace brisquel {

void HomeShowNewsPanelController::Awake() {
  FindParts();
  _prevNewsButton->OnClick(this, &HomeShowNewsPanelController::Turn, -1);
  _nextNewsButton->OnClick(this, &HomeShowNewsPanelController::Turn, 1);
  _closeButton->OnClick(this, &Component::Hide);
  _newsList = LoadNews();
  for (size_t tick = 0; tick < _newsList.size(); ++tick) {
    AssetBundlesManager::Instantiate(kNewsBundle, "NewsNavTick", _navigationPanel);
  }
}

void HomeShowNewsPanelController::FindParts() {
  _newsPanel = Child<Image>("Picture");
  _textScrollbar = Child<ScrollView>("Story");
  _newsText = Child<Text>("Story/Text");
  _prevNewsButton = Child<Button>("Previous");
  _nextNewsButton = Child<Button>("Next");
  _navigationPanel = Child("Ticks");
  _closeButton = Child<Button>("Close");
}

void HomeShowNewsPanelController::SetShowNewsPanel(int newsIndex) {
  constexpr float kTop = 1;
  _currentNewsIndex = newsIndex;
  // at() throws on an index outside the list, so callers must pass 0 to size - 1.
  const News& news = _newsList.at(newsIndex);
  _newsPanel->SetSprite(AssetBundlesManager::GetSprite(kNewsBundle, news.code + "Panel"));
  MarkTick(*_navigationPanel, newsIndex);

  _textScrollbar->SetShown(news.hasText);
  if (!news.hasText) return;
  _newsText->SetText(news.text);
  // One scroll view serves all the stories, so a new one could otherwise open where the last was
  // left.
  _textScrollbar->SetNormalisedPosition(kTop);
}

void HomeShowNewsPanelController::Turn(int step) {
  // The sum can leave the list at either end: 0 - 1 = -1, or 3 + 1 = 4 with four items. It has to
  // be wrapped before at() sees it.
  SetShowNewsPanel(WrapAround(_currentNewsIndex + step, static_cast<int>(_newsList.size())));
}

}  // namespace brisquel

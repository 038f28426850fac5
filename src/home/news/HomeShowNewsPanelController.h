/*
 * Declares the news panel, which keeps its own list of news and the index of the item on show.
 */
#pragma once

#include "engine/scene/Component.h"
#include "home/news/News.h"

namespace brisquel {

class Button;
class Image;
class ScrollView;
class Text;

// The news reader.
class HomeShowNewsPanelController final : public Component {
 public:
  // Takes a zero-based index into the loaded list, so Awake must have run first.
  void SetShowNewsPanel(int newsIndex);

 private:
  void Awake() override;
  void Turn(int step);
  void FindParts();

  Handle<Image> _newsPanel;
  Handle<ScrollView> _textScrollbar;
  Handle<Text> _newsText;
  Handle<Button> _prevNewsButton;
  Handle<Button> _nextNewsButton;
  Handle<Node> _navigationPanel;
  Handle<Button> _closeButton;
  std::vector<News> _newsList;
  int _currentNewsIndex = 0;
};

}  // namespace brisquel

#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

class Text;

// The carousel of news on the home page. It turns by itself, and a tap on a banner opens the reader.
class HomeNewsBannersController final : public Component {
 public:
  void NextPrevBanner(int step);
  void ShowNewsPanel(int newsIndex);

 private:
  void Awake() override;
  void Update() override;
  void AddBanner(const std::string& newsCode);
  void DrawBanners();
  void DrawNewDot() const;

  Handle<Node> _bannersPanel;
  Handle<Node> _checkboxPanel;
  Handle<Text> _bannersText;
  Handle<Node> _showNewsPanel;
  int _totalNews = 0;
  int _currentBannerIndex = 0;
  float _timer = 0;
};

}  // namespace brisquel

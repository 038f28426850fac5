#pragma once

#include "engine/render/Sprite.h"
#include "home/showcase/ShowcasePageController.h"

namespace brisquel {

// One collected pop, large, with arrows to the others of its world.
class ShowcaseWatchPopController final : public Component {
 public:
  // May be called before the viewer has woken.
  void SetWorldPops(const PopCounts& worldPops, int world);
  void WatchPop(int popIndex, std::string_view popCode, std::string_view popName, const Sprite& popSprite);
  void NextPop() { WatchNeighbour(1); }
  void PrevPops() { WatchNeighbour(-1); }

 private:
  void Awake() override;
  void ClosePanel() const { Hide(); }
  // The index of the nearest collected pop in that direction.
  std::optional<int> Neighbour(int direction) const;
  void WatchNeighbour(int direction) const;

  Handle<Text> _popNameText;
  Handle<Image> _popsJadeImage;
  Handle<Node> _lightsPanel;
  Handle<Image> _popImage;
  Handle<Text> _collectedText;
  Handle<Button> _previousPopButton;
  Handle<Button> _nextPopButton;
  Handle<ShowcasePageController> _controller;
  int _currentWorld = 1;
  int _currentPopIndex = 0;
  PopCounts _worldPops{};
};

}  // namespace brisquel

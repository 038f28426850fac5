#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brisquel {

class Button;
class HomeMenuController;
class Image;
class ShowcaseSwitchWorldController;
class ShowcaseWatchPopController;
class Text;

inline constexpr int kShowcasePops = 9;
// How many of each of a world's pops the player has collected.
using PopCounts = std::array<int, kShowcasePops>;

// The cabinet of one world's collected pops, and the ways to its viewer, its world switcher and its skin selector.
class ShowcasePageController final : public Component {
 public:
  static constexpr char kBundle[] = "home_ui_showcase";
  static constexpr char kWorldSetKey[] = "showcase.worldSet";

  static int StoredWorld();

  void ReloadShowcase(int worldSelected);
  void LoadNotification() const;
  // Takes a badge away, and with it the dots that led here.
  void MarkSeen(std::string_view group, std::string_view code) const;
  // Pops count from 1.
  void WatchPop(int popNum);
  void ToggleSwitchWorldPanel() { Toggle(ShowcaseState::SWITCHWORLD); }
  void ToggleSelectSkinPanel() { Toggle(ShowcaseState::SKIN); }

 private:
  enum class ShowcaseState { POPSVIEW, WATCHPOP, SKIN, SWITCHWORLD };

  void Awake() override;
  void LoadUnlockedShowcasePops();
  void LoadShowcasePops() const;
  void LoadShowcaseMedals() const;
  void SetMedal(int startIndex, int endIndex, int medalIndex, std::string_view medalRarity) const;
  void Toggle(ShowcaseState panel);
  const PopCounts& Counts() const { return _worldsShowcasePops.at(_worldSelected - 1); }

  Handle<Text> _worldNameText;
  Handle<Node> _popsPanel;
  Handle<Node> _showcaseMedalsPanel;
  Handle<Image> _showcaseBGPanel;
  Handle<Button> _switchWorldButton;
  Handle<Button> _selectSkinButton;
  Handle<ShowcaseWatchPopController> _watchPopPanel;
  Handle<ShowcaseSwitchWorldController> _switchWorldPanel;
  Handle<Node> _selectSkinPanel;
  ShowcaseState _showcaseState = ShowcaseState::POPSVIEW;
  int _worldSelected = 1;
  std::vector<PopCounts> _worldsShowcasePops;
  Handle<HomeMenuController> _home;
};

}  // namespace brisquel

#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace brisquel {

class HomeNavigationButton;
class HomeTeamPanel;

// The home scene's three pages, of which one is in view.
class HomeMenuController final : public Component {
 public:
  enum class HomePages { Showcase, Home, Endless };
  static constexpr int kPages = 3;

  // Of the home scene. Throws anywhere else.
  static Handle<HomeMenuController> Find();

  HomePages GetCurrentPage() const { return _currentPage; }
  void ChangePage(HomePages page);
  // Its listeners still see the page that is being left as the current one.
  Event<>& PageEntered(HomePages page) { return _pageEntered.at(static_cast<int>(page)); }
  // Redraws the dots of the home page.
  void LoadNotification() const;

 private:
  void Awake() override;
  void Start() override;
  const Handle<Node>& Page(HomePages page) const { return _homePages.at(static_cast<int>(page)); }
  void CreateShowcase();
  void MarkCurrentPage() const;

  std::array<Handle<HomeNavigationButton>, kPages> _navigationButtons;
  std::array<Handle<Node>, kPages> _homePages;
  Handle<HomeTeamPanel> _mainMenuTeamPanel;
  Handle<Node> _openQuickMenuButton;
  HomePages _currentPage = HomePages::Home;
  std::array<Event<>, kPages> _pageEntered;
  ListenerId _showcaseCreation = 0;
};

}  // namespace brisquel

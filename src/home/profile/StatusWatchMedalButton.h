#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

class Image;
class Text;

inline constexpr char kMedalsBundle[] = "status_ui_decorations";

// One medal, large, with what it is won for. It starts hidden, and a tap anywhere hides it again.
class StatusWatchMedalButton final : public Component {
 public:
  void ShowMedal(const std::string& medalCode, int medalValue, int medalStars);

 private:
  void Awake() override;
  void ClosePanel() const { Hide(); }

  Handle<Image> _medalImage;
  Handle<Node> _starsPanel;
  Handle<Text> _medalNameText;
  Handle<Text> _medalDescriptionText;
  Handle<Text> _medalsGainedText;
};

}  // namespace brisquel

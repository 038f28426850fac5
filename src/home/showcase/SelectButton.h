#pragma once

#include "engine/ui/Button.h"

namespace brisquel {

// The button of a carousel: it shows its tick, and takes no tap, while the one in preview is the one in use.
inline void ShowAsSelected(Button& selectButton, bool isSelected) {
  selectButton.SetInteractable(!isSelected);
  selectButton.Child("Tick")->SetShown(isSelected);
  selectButton.Child("Label")->SetShown(!isSelected);
}

}  // namespace brisquel

/*
 * Open and Close only set a flag, which LateUpdate reads before it destroys the node, so reopening
 * within the frame keeps the popup.
 */
#include "core/game/ConnectingPopup.h"

#include "engine/render/text/Text.h"

namespace brisquel {

void ConnectingPopup::Open(std::string_view message) {
  _wanted = true;
  if (!message.empty()) Child<Text>("Message")->SetRichText(message);
}

void ConnectingPopup::LateUpdate() {
  if (_wanted) return;
  _gone = true;
  DestroyNode();
}

}  // namespace brisquel

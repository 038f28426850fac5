#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace brisquel {

inline constexpr char kAlertsBundle[] = "generic_ui_alerts";

// The kinds of modal alert.
inline constexpr char kFatalErrorAlert[] = "FatalErrorAlert";
inline constexpr char kConnectionErrorAlert[] = "ConnectionErrorAlert";
inline constexpr char kGenericErrorAlert[] = "GenericErrorAlert";

// For a question with two answers, see ConfirmAlert.
class AlertPopupManager {
 public:
  static constexpr char kAlertName[] = "AlertPopupEX1";

  // A short message that vanishes by itself, and replaces the one before. Without a parent it is on the main canvas.
  static void ShowActiveTextAlert(std::string_view text, const Handle<Node>& parent = {});
  static void DestroyActiveTextPopup();
  static bool ShowsTextAlert(std::string_view text);

  // A message with one button, which runs the callback and closes its own alert.
  static void AlertPopup(std::string_view popupCode, std::string_view text, std::function<void()> callback = {});
  static void ErrorAlertPopup(std::string_view popupCode, std::string_view text) { AlertPopup(popupCode, text); }
  static void CloseAlertPopup();
};

}  // namespace brisquel

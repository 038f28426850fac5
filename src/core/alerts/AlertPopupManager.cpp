/*
 * Puts up two kinds of alert from one bundle. The passing text alert is remembered through a
 * shared handle, so that a new one can replace it, while a modal alert is found again by its
 * node's name.
 */
#include "core/alerts/AlertPopupManager.h"

#include "core/alerts/ModalAlert.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/MainCanvas.h"
#include "engine/base/Shared.h"
#include "engine/render/text/Text.h"

namespace brisquel {
namespace {

constexpr float kTextAlertSeconds = 4;

struct Alerts {
  // Nothing here resets this handle when the timer destroys the node, so it is tested before each
  // use.
  Handle<Node> _textAlertInstance;
};

}  // namespace

void AlertPopupManager::ShowActiveTextAlert(std::string_view text, const Handle<Node>& parent) {
  // Removes the earlier message first, since the handle can follow only one. Without this the old
  // one would stay up until its own four seconds ran out.
  DestroyActiveTextPopup();
  const auto alert = AssetBundlesManager::Instantiate(kAlertsBundle, "TextAlert", parent ? parent : MainCanvas());
  alert->SetWorldPosition({0, 0});
  alert->Child<Text>("Toast/Note/Band/Message")->SetText(text);
  alert->Destroy(kTextAlertSeconds);
  Shared<Alerts>()._textAlertInstance = alert;
}

bool AlertPopupManager::ShowsTextAlert(std::string_view text) {
  const auto& alert = Shared<Alerts>()._textAlertInstance;
  return alert && alert->Child<Text>("Toast/Note/Band/Message")->GetText() == text;
}

void AlertPopupManager::DestroyActiveTextPopup() {
  if (const auto& alert = Shared<Alerts>()._textAlertInstance) alert->Destroy();
}

void AlertPopupManager::AlertPopup(std::string_view popupCode, std::string_view text, std::function<void()> callback) {
  const auto alert = AssetBundlesManager::Instantiate(kAlertsBundle, popupCode, MainCanvas());
  // The fixed name is what CloseAlertPopup searches for. Unlike a text alert, a modal one does not
  // remove an alert that is already up.
  alert->SetName(kAlertName);
  alert->Child<Text>("Message")->SetText(text);
  alert->Get<ModalAlert>()->SetAction(std::move(callback));
}

void AlertPopupManager::CloseAlertPopup() {
  if (const auto alert = Node::Find(kAlertName)) alert->Destroy();
}

}  // namespace brisquel

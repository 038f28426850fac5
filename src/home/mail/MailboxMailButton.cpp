/*
 * Draws one mail in the list and keeps its dot and claimed mark up to date. Setting the mail must
 * come first, as it finds the parts that the later calls change.
 */
#include "home/mail/MailboxMailButton.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "engine/render/text/Text.h"

namespace brisquel {

void MailboxMailButton::SetMail(Mail mail) {
  FindParts();
  _mail = std::move(mail);
  GetNode()->SetName("Mail" + _mail.code);
  _mailNameText->SetText(_mail.name);
  _mailDateText->SetText(FormatDate(_mail.expires));
  _giftImage->SetShown(!_mail.rewards.empty());
  _newMailAlert->SetShown(AlertsNotificationManager::CheckNotification(badge::kMailbox, _mail.code));
}

void MailboxMailButton::FindParts() {
  _mailNameText = Child<Text>("Name");
  _mailDateText = Child<Text>("Date");
  _giftImage = Child("Gift");
  _claimedImage = Child("Claimed");
  _newMailAlert = Child("Dot");
}

void MailboxMailButton::SetMailRead() const {
  // The dot doubles as the record of being unread, so opening the mail again does not remove the
  // notification twice.
  if (!_newMailAlert->IsShown()) return;
  _newMailAlert->Hide();
  AlertsNotificationManager::RemoveNotification(badge::kMailbox, _mail.code);
}

void MailboxMailButton::SetMailClaimed() {
  _mailClaimed = true;
  _claimedImage->Show();
  _giftImage->Hide();
}

}  // namespace brisquel

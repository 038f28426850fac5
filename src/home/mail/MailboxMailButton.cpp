#include "home/mail/MailboxMailButton.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "engine/render/text/Text.h"

namespace brisquel {

void MailboxMailButton::SetMail(Mail mail) {
  _mail = std::move(mail);
  GetNode()->SetName("Mail" + _mail.code);
  Child<Text>("Name")->SetText(_mail.name);
  Child<Text>("Date")->SetText(FormatDate(_mail.expires));
  Child("Gift")->SetShown(!_mail.rewards.empty());
  Child("Dot")->SetShown(AlertsNotificationManager::CheckNotification(badge::kMailbox, _mail.code));
}

void MailboxMailButton::SetMailRead() const {
  if (!Child("Dot")->IsShown()) return;
  Child("Dot")->Hide();
  AlertsNotificationManager::RemoveNotification(badge::kMailbox, _mail.code);
}

void MailboxMailButton::SetMailClaimed() {
  _mailClaimed = true;
  Child("Claimed")->Show();
  Child("Gift")->Hide();
}

}  // namespace brisquel

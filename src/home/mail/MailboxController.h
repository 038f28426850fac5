#pragma once

#include "home/mail/MailboxMailButton.h"

namespace brisquel {

// The list of mails, and the pane in which one is read and claimed.
class MailboxController final : public Component {
 private:
  void Awake() override;
  void ShowMailContent(const Handle<MailboxMailButton>& entry);
  void Select(const Handle<MailboxMailButton>& entry);
  void DrawRewards(const std::vector<MailReward>& rewards) const;
  void DrawClaimState() const;
  void RequestClaim();
  void ClaimCallback(const Handle<MailboxMailButton>& entry) const;
  void CloseMailbox();

  Handle<MailboxMailButton> _selectedMail;
};

}  // namespace brisquel

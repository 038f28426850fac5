/*
 * Declares the mailbox screen, which ties a list of mail entries to one reading pane through the
 * selected entry.
 */
#pragma once

#include "home/mail/MailboxMailButton.h"

namespace brisquel {

class Button;
class Text;

// The list of mails, and the pane in which one is read and claimed.
class MailboxController final : public Component {
 private:
  void Awake() override;
  void ShowMailContent(const Handle<MailboxMailButton>& entry);
  void Select(const Handle<MailboxMailButton>& entry);
  void DrawRewards(const std::vector<MailReward>& rewards) const;
  void DrawClaimState() const;
  void RequestClaim();
  // Works on the entry and mail of the request, which need not be the ones selected when the reply
  // arrives.
  void ClaimCallback(const Handle<MailboxMailButton>& entry, const Mail& mail) const;
  void CloseMailbox();
  void FindParts();

  // Parent of the entries; its child count tells whether there is any mail.
  Handle<Node> _scrollbarPanel;
  Handle<Node> _mailContentPanel;
  Handle<Text> _mailNameText;
  Handle<Text> _mailBodyText;
  Handle<Node> _mailRewardsPanel;
  Handle<Node> _mailClaimedImage;
  Handle<Button> _claimRewardsButton;
  Handle<Button> _closeButton;
  // Empty until a mail is chosen, and again after the mailbox closes.
  Handle<MailboxMailButton> _selectedMail;
};

}  // namespace brisquel

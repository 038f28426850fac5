/*
 * Holds a mail together with its entry in the list, so that the mailbox can read the mail back
 * from whichever entry is tapped.
 */
#pragma once

#include "engine/scene/Component.h"
#include "home/mail/Mail.h"

namespace brisquel {

class Text;

// A mail's entry in the list.
class MailboxMailButton final : public Component {
 public:
  void SetMail(Mail mail);
  const Mail& GetMail() const { return _mail; }
  void SetMailRead() const;
  void SetMailClaimed();
  bool IsClaimed() const { return _mailClaimed; }

 private:
  void FindParts();

  Handle<Text> _mailNameText;
  Handle<Text> _mailDateText;
  Handle<Node> _giftImage;
  Handle<Node> _claimedImage;
  Handle<Node> _newMailAlert;
  Mail _mail;
  // Kept in memory alone: a claimed mail has left the save, but its entry stays in the list.
  bool _mailClaimed = false;
};

}  // namespace brisquel

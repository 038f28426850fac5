/*
 * Fills the mailbox with one entry per saved mail and shows the chosen one in a pane that is
 * reused for each. The selected entry is the shared state: choosing a mail sets it, and the claim
 * request and the button's look are read from it. A claim goes to the server first; when the reply
 * comes, the rewards are kept, the mail leaves the save, and then badges, popups and the entry are
 * brought up to date.
 */
#include "home/mail/MailboxController.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/StatusBar.h"
#include "core/link/NetworkManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/rewards/RewardArt.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace brisquel {
namespace {

constexpr char kClaimPath[] = "/api/mailBox/claimMail.php?pValue=";
constexpr Vec2 kClaimLabelPosition{0, 2};
// Beside the stamp.
constexpr Vec2 kClaimedLabelPosition{-82, 2};

}  // namespace

void MailboxController::Awake() {
  FindParts();
  for (Mail& mail : Mail::LoadAll()) {
    const auto entry =
        AssetBundlesManager::Instantiate("psb_ui_mailbox", "MessageBox", _scrollbarPanel)->Get<MailboxMailButton>();
    // The list from the save is a temporary of this loop, so each mail can be moved into its
    // entry, which owns it from here on.
    entry->SetMail(std::move(mail));
    entry->Get<Button>()->OnClick(this, &MailboxController::ShowMailContent, entry);
  }
  // Counted after the loop, when the entries are in place: one of the two hints shows, depending
  // on whether there is a mail to pick.
  Child("NoMail")->SetShown(_scrollbarPanel->ChildCount() == 0);
  Child("PickMail")->SetShown(_scrollbarPanel->ChildCount() > 0);
  _claimRewardsButton->OnClick(this, &MailboxController::RequestClaim);
  _closeButton->OnClick(this, &MailboxController::CloseMailbox);
}

void MailboxController::FindParts() {
  _scrollbarPanel = Child("Mails");
  _mailContentPanel = Child("MailContent");
  _mailNameText = Child<Text>("MailName");
  _mailBodyText = Child<Text>("MailBody");
  _mailRewardsPanel = Child("MailRewards");
  _mailClaimedImage = Child("Claim/Claimed");
  _claimRewardsButton = Child<Button>("Claim");
  _closeButton = Child<Button>("Close");
}

void MailboxController::ShowMailContent(const Handle<MailboxMailButton>& entry) {
  constexpr float kTop = 1;
  // Goes first, because the claim state drawn at the end is that of the selected entry.
  Select(entry);
  entry->SetMailRead();
  const Mail& mail = entry->GetMail();
  _mailNameText->SetText(mail.name);
  _mailBodyText->SetText(mail.body);
  // The pane is reused, so it would otherwise open where the last letter was left.
  Child<ScrollView>("Letter")->SetNormalisedPosition(kTop);
  DrawRewards(mail.rewards);
  DrawClaimState();
}

// With an empty handle, the pane is put away.
void MailboxController::Select(const Handle<MailboxMailButton>& entry) {
  // The old mark goes before the new one is set, so choosing the same entry again leaves it
  // marked.
  if (_selectedMail) _selectedMail->Child("Selected")->Hide();
  _selectedMail = entry;
  if (entry) entry->Child("Selected")->Show();
  _mailContentPanel->SetShown(static_cast<bool>(entry));
}

// There are three slots, however many rewards the claim pays.
void MailboxController::DrawRewards(const std::vector<MailReward>& rewards) const {
  size_t next = 0;
  for (const Handle<Node>& slot : _mailRewardsPanel->Children()) {
    slot->SetShown(next < rewards.size());
    // Leaves the spare slots hidden and stops reading past the list. With two rewards, slots 0 and
    // 1 are filled, next is then 2, and the third slot is skipped.
    if (next == rewards.size()) continue;
    const MailReward& reward = rewards[next++];
    ShowPicture(slot->Child<Image>("Icon"), reward.Picture());
    slot->Child<Text>("Amount")->SetText(GameManagerScript::NumericFormat(reward.value));
    // A single piece, such as one skin, is shown without a number.
    slot->Child("Amount")->SetShown(reward.value != 1);
  }
  _claimRewardsButton->SetShown(!rewards.empty());
}

void MailboxController::DrawClaimState() const {
  const bool claimed = _selectedMail->IsClaimed();
  _claimRewardsButton->SetInteractable(!claimed);
  _claimRewardsButton->Child<Text>("Label")->SetText(claimed ? "Claimed" : "Claim");
  _claimRewardsButton->Child("Label")->SetPosition(claimed ? kClaimedLabelPosition : kClaimLabelPosition);
  _mailClaimedImage->SetShown(claimed);
}

void MailboxController::RequestClaim() {
  NetworkManager::ServerRequest(kClaimPath, {_selectedMail->GetMail().code},
                                Bind(this, &MailboxController::ClaimCallback, _selectedMail, _selectedMail->GetMail()));
}

// The mail is the one that was claimed, and it is kept whole before anything is drawn, so that a reply whose screen
// has gone keeps the whole claim.
void MailboxController::ClaimCallback(const Handle<MailboxMailButton>& entry, const Mail& mail) const {
  for (const MailReward& reward : mail.rewards) reward.Keep();
  // Follows the rewards because it ends with the sync, which then covers them too.
  mail.RemoveFromSave();

  // The badges are redrawn after the rewards are kept, since keeping an avatar or a skin adds a
  // notification.
  StatusBar::RefreshBadges();
  QuickMenuController::RefreshBadges();
  for (const MailReward& reward : mail.rewards) reward.Show();
  entry->SetMailClaimed();
  DrawClaimState();
}

void MailboxController::CloseMailbox() {
  // Reading a mail takes away its notification, so the badges may be out of date by the time the
  // mailbox closes.
  StatusBar::RefreshBadges();
  Select({});
  Hide();
}

}  // namespace brisquel

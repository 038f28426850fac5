/*
 * Decides when a saved leaderboard is out of date, fetches and stores a new copy, and fills one
 * row from an entry. Refresh saves the table and the next due time before it calls back, so the
 * callback can draw from the save.
 */
#include "map/leaderboards/Leaderboard.h"

#include "core/link/NetworkManager.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/PlayerDataSave.h"
#include "data/save/Profile.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {
namespace {

constexpr std::chrono::minutes kRefreshInterval{30};
constexpr Color kOwnRowTint = Color::FromBytes(0, 255, 213);
constexpr char kNobody[] = "---";

}  // namespace

bool Leaderboard::IsRefreshDue() const {
  // The saved date is when the next refresh falls due, not when the last one happened. A board
  // with no date is due at once.
  const std::optional<Date> due = GameSaveManager::LoadDate(refreshKey);
  return !due || Clock::Now() >= *due;
}

void Leaderboard::Refresh(const Field& message, EndCallback onStored) const {
  // The reply works on its own copy of the board, so it does not depend on this object still
  // existing.
  const ReplyCallback store(onStored, [board = *this, onStored](const Reply& reply) {
    PlayerDataSave::FormatAndSavePlayerData(board.table, reply.JsonAt(0));
    GameSaveManager::SaveDate(board.refreshKey, Clock::Now() + kRefreshInterval);
    GameSaveManager::SyncFile();
    onStored();
  });
  NetworkManager::ImportTable(path, message, store, true);
}

// Rows are reused between pages, so the tint, texts and visibility are set for empty entries too.
void FillLeaderboardRow(const Handle<Node>& row, const std::optional<Json>& entry) {
  const bool filled = entry && entry->Size() > 0;
  const auto field = [&](std::string_view name) { return filled ? (*entry)[name].Text() : kNobody; };
  // Testing filled first keeps the placeholder "---" from being compared with the player's id.
  const bool own = filled && field("playerPublicID") == save::PublicId();

  row->Child<Image>("Content")->SetColor(own ? kOwnRowTint : kWhite);
  row->Child<Text>("Name")->SetText(field("playerName"));
  row->Child<Text>("Score")->SetText(field("playerScore"));
  row->Child("LevelBadge")->SetShown(filled);
  row->Child("Avatar")->SetShown(filled);
  // The level and avatar of an empty row can keep their old content, since both nodes were just
  // hidden.
  if (!filled) return;
  row->Child<Text>("LevelBadge/Level")->SetText(field("playerLevel"));
  const std::string avatar = field("playerAvatar");
  ShowPicture(row->Child<Image>("Avatar"), PictureOrNone([&] { return AvatarIcon(avatar); }));
}

}  // namespace brisquel

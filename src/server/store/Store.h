#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/player/AdventureState.h"
#include "server/player/PlayerId.h"

namespace SQLite {
class Database;
}

namespace brisquel::server {

class Player;

// The endless mode ranks its players on a board of its own, as if it were one more level.
inline constexpr LevelId kEndlessBoard{0, 0, 0};

struct Ranking {
  LevelId board;
  int position;
  PlayerId player;
  std::string name;
  int level;
  std::string avatar;
  int score;
};

// The SQLite file: a row for each player, holding the whole state as one document, and the leaderboards.
class Store {
 public:
  Store(const std::filesystem::path& folder, bool durable);
  ~Store();

  // When the work throws, all that it wrote is undone. Transactions may be nested.
  void InTransaction(const std::function<void()>& work);

  PlayerId AddPlayer();
  std::optional<std::string> Load(PlayerId player);
  void Save(const Player& player);

  // A player is either a guest or an account's.
  std::optional<PlayerId> FindGuest(const std::string& guestId);
  std::optional<PlayerId> FindAccount(const std::string& subject);
  bool IsGuest(PlayerId player);
  void SetGuest(PlayerId player, const std::string& guestId);
  void SetAccount(PlayerId player, const std::string& subject);

  // Keeps the player's best. Of two equal scores, the earlier ranks higher.
  void RecordScore(LevelId board, PlayerId player, int score, int64_t now);
  std::vector<Ranking> LevelRankings(int top) { return Rankings(1, kWorlds, top); }
  std::vector<Ranking> EndlessRankings(int top) { return Rankings(kEndlessBoard.world, kEndlessBoard.world, top); }

 private:
  std::vector<Ranking> Rankings(int firstWorld, int lastWorld, int top);

  std::unique_ptr<SQLite::Database> _database;
};

}  // namespace brisquel::server

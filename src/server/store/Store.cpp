/*
 * Reads and writes players and leaderboard scores in one SQLite file. Calls that carry values go
 * through Prepare, which binds them to the statement's question marks. Save writes the encoded
 * state together with the columns that the rankings show, so both change in one statement. Guest
 * ids are hashed on writing and on lookup, while account subjects are stored as they come. Callers
 * whose writes must succeed or fail together wrap them in InTransaction.
 */
#include "server/store/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include "server/data/Digest.h"
#include "server/player/Player.h"
#include "server/store/PlayerCodec.h"

namespace brisquel::server {
namespace {

// How long a statement waits for a lock held by another connection before it fails.
constexpr int kBusyTimeoutMs = 2000;

// Name, level and avatar repeat parts of the state, so that a leaderboard reads no document.
constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY AUTOINCREMENT, guest_hash TEXT UNIQUE, account TEXT UNIQUE,
    name TEXT, level INTEGER, avatar TEXT, state TEXT);
  CREATE TABLE IF NOT EXISTS scores (
    world INTEGER, difficulty INTEGER, level INTEGER, player INTEGER REFERENCES players, score INTEGER, moment INTEGER,
    PRIMARY KEY (world, difficulty, level, player)) WITHOUT ROWID;)";

// Numbers the scores of each board separately, then keeps the top places. Scores of 90, 80 and 80
// get positions 1, 2 and 3: of the equal ones, the earlier moment goes first, then the lower
// player id.
constexpr char kRankings[] = R"(
  SELECT world, difficulty, ranked.level, position, player, name, players.level, avatar, score
  FROM (SELECT *, row_number() OVER (PARTITION BY world, difficulty, level ORDER BY score DESC, moment, player) AS position
        FROM scores WHERE world BETWEEN ? AND ?) AS ranked
  JOIN players ON id = player WHERE position <= ? ORDER BY 1, 2, 3, 4)";

SQLite::Statement Prepare(SQLite::Database& database, const char* sql, const auto&... values) {
  SQLite::Statement statement(database, sql);
  SQLite::bind(statement, values...);
  return statement;
}

std::optional<PlayerId> FirstId(SQLite::Statement query) {
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt64();
}

}  // namespace

Store::Store(const std::filesystem::path& folder, bool durable) {
  const auto file = folder / "players.sqlite";
  // SQLite creates a missing file but not a missing folder.
  std::filesystem::create_directories(folder);
  _database =
      std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  // Comes after the open, which creates the file, and before the journal is set up, since SQLite
  // gives its WAL files the permissions of the database file.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The durable mode syncs at each commit, so that a committed change outlasts a power cut. The
  // other trades that for speed. Neither setting can be changed inside a transaction, so this runs
  // before the schema's.
  _database->exec(durable ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL"
                          : "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
  InTransaction([this] { _database->exec(kSchema); });
}

// Defined here because the header only declares SQLite::Database, and the unique_ptr needs the
// full type to delete it.
Store::~Store() = default;

void Store::InTransaction(const std::function<void()>& work) {
  // Outside a transaction a savepoint opens one, and its release commits. Inside another it only
  // marks a point to return to, which is what makes nesting work. Nested levels share the name,
  // and SQLite takes the innermost.
  _database->exec("SAVEPOINT work");
  try {
    work();
    _database->exec("RELEASE work");
  } catch (...) {
    // After a full disk SQLite has rolled back by itself, and this fails harmlessly.
    _database->tryExec("ROLLBACK TO work; RELEASE work");
    // Passes the failure on, so that an enclosing InTransaction undoes its part too.
    throw;
  }
}

PlayerId Store::AddPlayer() {
  _database->exec("INSERT INTO players DEFAULT VALUES");
  return _database->getLastInsertRowid();
}

// A player who was added but not yet saved has a row with a NULL state. That is not the nullopt
// case, which means that there is no such row.
std::optional<std::string> Store::Load(PlayerId player) {
  auto query = Prepare(*_database, "SELECT state FROM players WHERE id = ?", player);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
}

void Store::Save(const Player& player) {
  // Changes nothing for an id without a row, so AddPlayer has to come first.
  Prepare(*_database, "UPDATE players SET name = ?, level = ?, avatar = ?, state = ? WHERE id = ?", player.status.name,
          player.status.experience.level, player.avatars.selected, EncodePlayer(player), player.Id())
      .exec();
}

std::optional<PlayerId> Store::FindGuest(const std::string& guestId) {
  return FirstId(Prepare(*_database, "SELECT id FROM players WHERE guest_hash = ?", Sha256Hex(guestId)));
}

std::optional<PlayerId> Store::FindAccount(const std::string& subject) {
  return FirstId(Prepare(*_database, "SELECT id FROM players WHERE account = ?", subject));
}

// Also false for an id that does not exist.
bool Store::IsGuest(PlayerId player) {
  return FirstId(Prepare(*_database, "SELECT id FROM players WHERE id = ? AND account IS NULL", player)).has_value();
}

void Store::SetGuest(PlayerId player, const std::string& guestId) {
  Prepare(*_database, "UPDATE players SET guest_hash = ? WHERE id = ?", Sha256Hex(guestId), player).exec();
}

void Store::SetAccount(PlayerId player, const std::string& subject) {
  // Drops the guest id in the same step, so it no longer finds this player. A subject that another
  // player already has breaks the UNIQUE rule and throws.
  Prepare(*_database, "UPDATE players SET account = ?, guest_hash = NULL WHERE id = ?", subject, player).exec();
}

void Store::RecordScore(LevelId board, PlayerId player, int score, int64_t now) {
  // Here excluded.score is the new score and plain score the stored one. With 500 stored, another
  // 500 changes nothing and keeps its earlier moment, while 600 replaces both.
  Prepare(*_database,
          "INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?) "
          "ON CONFLICT DO UPDATE SET score = excluded.score, moment = excluded.moment WHERE excluded.score > score",
          board.world, board.difficulty, board.level, player, score, now)
      .exec();
}

std::vector<Ranking> Store::Rankings(int firstWorld, int lastWorld, int top) {
  std::vector<Ranking> rankings;
  for (auto query = Prepare(*_database, kRankings, firstWorld, lastWorld, top); query.executeStep();) {
    // Values in braces are evaluated from left to right, so each call takes the next column. The
    // SELECT list in kRankings and the fields of Ranking must therefore keep the same order.
    auto next = [&query, column = 0]() mutable { return query.getColumn(column++); };
    rankings.push_back(
        {{next(), next(), next()}, next(), next().getInt64(), next().getString(), next(), next().getString(), next()});
  }
  return rankings;
}

}  // namespace brisquel::server

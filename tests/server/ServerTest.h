#pragma once

#include <gmock/gmock.h>

#include "server/Backend.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"

namespace brisquel::server {

using Fields = std::vector<std::string>;

struct Reply {
  // The error code, or "" for a success.
  std::string Code() const { return status == Response::kOk ? "" : parts.at(1); }
  Rows RowsIn(size_t part = 0) const { return RowFromJson("{\"rows\":" + parts.at(part) + "}").List("rows"); }

  int status;
  Fields parts;
};

// Calls endpoints as a player, with the real tables, cipher and store, but no sockets. The player starts as `ready`.
class ServerTest : public testing::Test {
 protected:
  static constexpr int64_t kStart = 1'768'478'400;  // Thursday 15 January 2026, 12:00 UTC.

  void SetUp() override;
  // A new backend on the same data, with the current _options.
  void Restart();

  // Each makes another player, who sends the requests from here on.
  void PlayAs(TestPlayer kind);
  void PlayAsNewGuest();

  // Endpoints are named as in Routes. The token is always a fresh one, so a test may move _now at will.
  Reply Send(const std::string& endpoint, Fields fields = {});
  Reply SendFreeText(const std::string& endpoint, const std::string& text);
  Reply SendWithoutToken(const std::string& endpoint, const Fields& fields);
  Reply SendPayload(const std::string& endpoint, const std::string& payload, const std::string& requestId = "");
  // As the game sends a request, and resends it when its reply is lost.
  Reply SendWithId(const std::string& endpoint, const std::string& requestId, Fields fields = {});
  // These fail the test unless the request succeeds, or is refused with a generic error and changes nothing.
  Reply Accepted(const std::string& endpoint, const Fields& fields = {});
  void ExpectRefused(const std::string& endpoint, const Fields& fields = {});

  Rows Import(const std::string& table);
  void NextDay();
  std::string Token();

  PlayerState State() { return _backend->ReadPlayer(_guestId); }
  int Balance(const std::string& currency) { return ValueOf(State().wallet, currency); }
  void Edit(const std::function<void(Player&)>& edit) { _backend->EditPlayer(_guestId, edit); }

  TemporaryFolder _folder;
  int64_t _now = kStart;
  ServerOptions _options;
  const Secrets _secrets{"0123456789abcdef", "the token secret of the tests", ""};
  const rules::AESManager _cipher{_secrets.cipherKey};
  std::unique_ptr<Backend> _backend;
  std::string _guestId;
};

}  // namespace brisquel::server

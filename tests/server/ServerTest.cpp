/*
 * Sends requests straight to a Backend in the form the game uses, encrypted and with a token, and
 * splits the replies into fields. The sending helpers end in SendPayload, which builds the path
 * around the endpoint's name. Players live in _folder and outlast a backend, while _guestId
 * decides whose token is sent.
 */
#include "server/ServerTest.h"

#include "rules/DateChange.h"
#include "server/store/PlayerCodec.h"
#include "support/TestServerOptions.h"

namespace brisquel::server {

void ServerTest::SetUp() {
  _options = TestServerOptions(_folder.Path());
  // The clock reads _now at each call, so a test that moves _now moves the server's time. Options
  // must be set before Restart, which hands them to the backend.
  _options.clock = [this] { return _now; };
  Restart();
  PlayAs(TestPlayer::kReady);
}

void ServerTest::Restart() {
  _backend = std::make_unique<Backend>(_options, _secrets);
}

void ServerTest::PlayAs(TestPlayer kind) {
  _guestId = MakeTestPlayer(*_backend, kind);
}

void ServerTest::PlayAsNewGuest() {
  // An empty id asks for a new guest, whose id is the fourth part of the reply.
  _guestId = SendWithoutToken("user/guestSignIn", {"", "N"}).parts.at(3);
}

std::string ServerTest::Token() {
  return SendWithoutToken("user/guestSignIn", {_guestId, "N"}).parts.at(1);
}

Reply ServerTest::Send(const std::string& endpoint, Fields fields) {
  fields.insert(fields.begin(), Token());
  return SendWithoutToken(endpoint, fields);
}

Reply ServerTest::SendFreeText(const std::string& endpoint, const std::string& text) {
  return SendPayload(endpoint, _cipher.Encrypt(Token()) + rules::kFreeTextSeparator + text);
}

Reply ServerTest::SendWithoutToken(const std::string& endpoint, const Fields& fields) {
  return SendPayload(endpoint, _cipher.Encrypt(rules::JoinFields(fields)));
}

Reply ServerTest::SendWithId(const std::string& endpoint, const std::string& requestId, Fields fields) {
  fields.insert(fields.begin(), Token());
  return SendPayload(endpoint, _cipher.Encrypt(rules::JoinFields(fields)), requestId);
}

Reply ServerTest::SendPayload(const std::string& endpoint, const std::string& payload, const std::string& requestId) {
  const Response response = _backend->Answer("/api/" + endpoint + ".php", payload, requestId);
  return {response.status, rules::SplitFields(response.body)};
}

Reply ServerTest::Accepted(const std::string& endpoint, const Fields& fields) {
  const Reply reply = Send(endpoint, fields);
  EXPECT_EQ(reply.status, Response::kOk) << endpoint << " " << rules::JoinFields(fields) << ": " << reply.parts.front();
  return reply;
}

void ServerTest::ExpectRefused(const std::string& endpoint, const Fields& fields) {
  SCOPED_TRACE(endpoint + " " + rules::JoinFields(fields));
  // Send signs in again first, so a sign-in must leave the encoded player as it is too.
  const std::string before = EncodePlayer(State());
  const Reply reply = Send(endpoint, fields);
  EXPECT_EQ(reply.status, Response::kBadRequest) << reply.parts.front();
  EXPECT_TRUE(rules::IsGenericError(reply.Code()));
  // An unknown endpoint is a refusal as well, so without this check a misspelt name could pass.
  EXPECT_NE(reply.parts.front(), "unknown endpoint");
  EXPECT_EQ(EncodePlayer(State()), before);
}

Rows ServerTest::Import(const std::string& table) {
  return Accepted(table.starts_with("player_") ? "importTables/importByUser" : "importTables/import", {table}).RowsIn();
}

void ServerTest::NextDay() {
  _now += rules::kSecondsPerDay;
  Accepted("status/setPlayerDateChange");
}

}  // namespace brisquel::server

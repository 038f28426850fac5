/*
 * Checks what the backend does for a handler: decoding the payload, reading fields strictly,
 * undoing a refused request, answering a repeated one and ranking scores. Small routes under test/
 * are added to the real ones, so that a result depends on little else. Two ways of recognising a
 * repeat are covered: a claim equal to the last one, and a request that carries an id already
 * used.
 */
#include "server/ServerTest.h"
#include "server/store/PlayerCodec.h"

namespace brisquel::server {
namespace {

// Endpoints of the tests' own, to show what every handler can rely on.
class Requests : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    Routes routes = AllRoutes();
    routes.Add("test/echo", [](Call& call) { call.Reply(call.Text(0)); }, {.fields = 1, .freeText = true});
    routes.Add("test/claim", Claim, {.fields = 1, .repeatable = true});
    routes.Add("test/spend", [](Call& call) { call.player.Spend("C01", 1); });
    routes.Add("test/result", [](Call& call) { call.Reply(call.Json(0).List("Pops").at(0).Int("Count", 0, 9)); },
               {.fields = 1});
    // The player made by ServerTest::SetUp lives in the data folder, so the new backend finds it.
    // Restart() would build a backend without these routes.
    _backend = std::make_unique<Backend>(_options, _secrets, routes);
  }

  // Writes before it checks, so that a refusal has something to undo.
  static void Claim(Call& call) {
    // A random amount lets a test tell a repeated reply from a claim carried out again.
    const int amount = call.random.Between(1, 1'000'000);
    call.player.Give("C03", amount);
    call.services.store.RecordScore(kEndlessBoard, call.player.Id(), call.player.Balance("C03"), call.now);
    call.player.ClaimStep(ladder::kWorldGifts, call.Int(0, 0, 53));
    call.Reply(kOk, amount);
  }
};

TEST_F(Requests, HostileInputIsRefusedAndChangesNothing) {
  const std::string payloads[] = {"",
                                  "garbage",
                                  "%#%",
                                  std::string(8000, 'A'),
                                  "\xff\xfe\xfd\xfc",
                                  rules::AESManager("another key 1234").Encrypt(Token() + "#@#0"),
                                  _cipher.Encrypt(Token()) + "%#%0"};
  for (const std::string& payload : payloads) EXPECT_EQ(SendPayload("test/claim", payload).Code(), "001") << payload;
  EXPECT_EQ(Send("test/missing").Code(), "001");

  // Claim takes one field, so none and two are both refused. Among the numbers, 54 is just past
  // the range, and 1 is in range but not the next step.
  ExpectRefused("test/claim");
  ExpectRefused("test/claim", {"0", ""});
  for (const char* number :
       {"", " 0", "0 ", "+0", "0.0", "0x0", "-1", "54", "4294967296", "99999999999999999999999", "1"}) {
    ExpectRefused("test/claim", {number});
  }
  // ExpectRefused compares the player only. The empty board shows that the score recorded before a
  // refusal was undone as well.
  EXPECT_THAT(Import("player_endlessleaderboards"), testing::IsEmpty());
}

TEST_F(Requests, JsonFieldsAreReadStrictly) {
  EXPECT_EQ(Accepted("test/result", {R"({"Pops": [{"Count": 7}], "Stats": {"Best": "3"}, "Extra": []})"}).parts[0],
            "7");
  // The game's tables hold some numbers as text.
  EXPECT_EQ(Accepted("test/result", {R"({"Pops": [{"Count": "7"}]})"}).parts[0], "7");
  // Count must be a whole number from 0 to 9, given as a number or as its exact text. The last
  // case nests 5000 deep and has to end in a refusal like the others.
  const std::string cases[] = {"",
                               "[]",
                               "{",
                               "{}",
                               R"({"Pops": 1})",
                               R"({"Pops": [1]})",
                               R"({"Pops": [{"Count": 10}]})",
                               R"({"Pops": [{"Count": 1.5}]})",
                               R"({"Pops": [{"Count": 1e999}]})",
                               R"({"Pops": [{"Count": null}]})",
                               R"({"Pops": [{"Count": " 7"}]})",
                               R"({"Pops": [{"Count": "7.0"}]})",
                               R"({"Pops": [{"Count": "10"}]})",
                               std::string(5000, '[')};
  for (const std::string& json : cases) ExpectRefused("test/result", {json});
}

TEST_F(Requests, FreeTextComesInEitherForm) {
  // The text contains %#% itself and must come back whole, not cut there.
  EXPECT_EQ(SendFreeText("test/echo", "René%#%x").parts[0], "René%#%x");
  EXPECT_EQ(Accepted("test/echo", {"Ada"}).parts[0], "Ada");
}

TEST_F(Requests, ARepeatOfTheLastClaimGetsTheSameReplyAndPaysOnce) {
  const Reply first = Accepted("test/claim", {"0"});
  // Neither a read in between nor the new token that Send fetches may turn the repeat into a new
  // claim.
  Import("player_status");
  _now += 2 * _options.tokenLifetimeSeconds;
  EXPECT_EQ(Accepted("test/claim", {"0"}).parts, first.parts);
  EXPECT_EQ(Balance("C03"), std::stoi(first.parts[1]));
  EXPECT_EQ(Import("player_endlessleaderboards").at(0).Text("ScoreValue"), first.parts[1]);

  // A change in between ends the repeat. The claim is then taken as a new one and refused, because
  // step 0 is already claimed.
  Accepted("test/spend");
  ExpectRefused("test/claim", {"0"});
}

// The game resends a request whose reply was lost under its first id, even after the server has restarted.
class Resends : public ServerTest {};

TEST_F(Resends, AChangeResentUnderItsIdIsCarriedOutOnceAndItsIdIsBoundToItsRequest) {
  const Fields purchase{"SHOP_C02_01", "-1"};
  Edit([](Player& player) { player.wallet = {{"C01", 1000}}; });
  const Reply first = SendWithId("shop/buyShopCurrency", "a1", purchase);
  // The same fields under another id are a second purchase. At 250 each, two purchases leave 500
  // of the 1000, and the resent a1 takes nothing.
  SendWithId("shop/buyShopCurrency", "a2", purchase);
  Restart();
  EXPECT_EQ(SendWithId("shop/buyShopCurrency", "a1", purchase).parts, first.parts);
  EXPECT_EQ(Balance("C01"), 500);

  const std::string before = EncodePlayer(State());
  for (const auto& [path, fields] :
       {std::pair{"shop/buyShopCurrency", Fields{"SHOP_C02_02", "-1"}}, std::pair{"shop/getShopAvatar", Fields{}}}) {
    EXPECT_EQ(SendWithId(path, "a1", fields).Code(), "001") << path;
  }
  EXPECT_EQ(EncodePlayer(State()), before);

  // Only the recent ones are kept, so an old id counts as a new request.
  const int packs = 2 * static_cast<int>(kRecentRequests);
  // Twice as many new ids as are kept push a1 out, so its purchase is charged again: 500 - 250,
  // plus the embers of the packs.
  for (int pack = 0; pack < packs; ++pack) {
    SendWithId("shop/buyShopCurrency", "b" + std::to_string(pack), {"SHOP_C01_01"});
  }
  EXPECT_EQ(State().recentRequests.size(), kRecentRequests);
  SendWithId("shop/buyShopCurrency", "a1", purchase);
  EXPECT_EQ(Balance("C01"), 250 + packs * rules::kEmbersPacks[0].embers);
}

TEST_F(Requests, LeaderboardsRankBestScoresWithoutTies) {
  Routes routes = AllRoutes();
  routes.Add("test/score",
             [](Call& call) {
               call.services.store.RecordScore({2, 1, 17}, call.player.Id(), call.Int(0, 0, 999), call.now);
             },
             {.fields = 1});
  _backend = std::make_unique<Backend>(_options, _secrets, routes);
  for (int player = 1; player <= 12; ++player, ++_now) {
    PlayAs(TestPlayer::kReady);
    Edit([&](Player& edited) { edited.status.name = "N" + std::to_string(player); });
    // Players 5 and 6 both score 500, and 5, who scored it earlier, comes first. The 0 sent
    // afterwards must not replace a best score. Ten places are listed, so N2 and N1 drop out.
    Accepted("test/score", {player == 5 || player == 6 ? "500" : std::to_string(player)});
    Accepted("test/score", {"0"});
  }
  Fields board;
  for (const Row& row : Accepted("importTables/importLeaderboards", {"3", "24", "D2"}).RowsIn()) {
    EXPECT_EQ(row.Text("World") + row.Text("Difficulty") + row.Text("Level"), "2D117");
    board.push_back(row.Text("Position") + row.Text("PlayerName"));
  }
  EXPECT_EQ(board, (Fields{"1N5", "2N6", "3N12", "4N11", "5N10", "6N9", "7N8", "8N7", "9N4", "10N3"}));
  EXPECT_EQ(Accepted("importTables/importEndlessLeaderboards", {""}).parts[0], "[]");
}

}  // namespace
}  // namespace brisquel::server

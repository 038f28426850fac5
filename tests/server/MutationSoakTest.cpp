#include <random>

#include "rules/wire/Wire.h"
#include "server/ServerTest.h"
#include "server/store/PlayerCodec.h"
#include "support/Soak.h"

namespace brisquel::server {
namespace {

const Fields kHostileValues = {
    "",     "-1",   "2147483647",    "-2147483648", "99999999999999999999", "1e9", "0x10", "{}",
    "[[]]", "null", "../cipher.key", "' OR 1=1 --", std::string(3000, 'A'), "%#%", "#@#"};
const Fields kPlausibleValues = {"0",      "1",     "2",    "3",    "4",        "5",  "8",    "24",
                                 "100",    "D0",    "D1",   "D2",   "W1",       "AD", "TANK", "MULTI",
                                 "SINGLE", "false", "true", "BASE", "BANCW_01", "C01"};
constexpr std::string_view kTablesOfCodes[] = {"currency",    "powers",     "avatars",   "classicskins",
                                               "shopbundles", "shopoffers", "dailylogin"};
constexpr int kRequestsPerPlayer = 1000;
constexpr int64_t kLongestPause = 600;

// Fields that an endpoint once accepted are kept and mutated further, so that the handlers' depths are reached.
class MutationSoak : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    const Tables tables(_options.tablesFolder);
    for (const std::string_view name : kTablesOfCodes) {
      for (const Row& row : tables[name].All()) _codes.push_back(row.Cells().front().text);
    }
  }

  size_t Below(size_t limit) { return _random() % limit; }
  const std::string& AnyOf(const Fields& values) { return values[Below(values.size())]; }
  const std::string& AnyValue() { return AnyOf(Below(5) == 0 ? kHostileValues : Below(2) ? kPlausibleValues : _codes); }

  Fields Mutate(Fields fields, size_t count) {
    while (fields.size() < count) fields.push_back(AnyValue());
    if (!fields.empty() && Below(3) > 0) fields[Below(fields.size())] = AnyValue();
    if (Below(30) == 0) fields.resize(Below(count + 2), AnyValue());
    return fields;
  }

  std::string Payload(const Route& route, Fields fields, const std::string& token) {
    if (!route.signIn) fields.insert(fields.begin(), token);
    std::string payload = _cipher.Encrypt(rules::JoinFields(fields));
    if (Below(20) == 0) payload[Below(payload.size())] = static_cast<char>(_random());
    if (Below(50) == 0) payload.resize(Below(payload.size()));
    return payload;
  }

  std::mt19937_64 _random{1};
  Fields _codes;
  std::map<std::string, Fields> _accepted;
};

TEST_F(MutationSoak, NoRequestFaultsTheServerOverdrawsOrTouchesAnotherPlayer) {
  const std::string bystander = _guestId;
  const std::string bystanderBefore = EncodePlayer(State());
  const Routes routes = AllRoutes();

  for (int request = 0; request < ShortOrWhole(4'000, 100'000); ++request) {
    if (request % kRequestsPerPlayer == 0)
      PlayAs(request / kRequestsPerPlayer % 2 ? TestPlayer::kReady : TestPlayer::kRich);
    _now += Below(kLongestPause);
    const Route& route = std::next(routes.ByPath().begin(), Below(routes.ByPath().size()))->second;
    const Fields fields = Mutate(_accepted[route.path], route.form.fields);
    SCOPED_TRACE(route.path + " " + rules::JoinFields(fields).substr(0, 200));

    const Response response = _backend->Answer(route.path, Payload(route, fields, Token()));
    ASSERT_NE(response.status, Response::kInternalError);
    if (response.status != Response::kOk) continue;
    if (fields.size() == route.form.fields) _accepted[route.path] = fields;
    for (const auto& [currency, amount] : State().wallet) ASSERT_GE(amount, 0) << currency;
  }
  EXPECT_EQ(EncodePlayer(_backend->ReadPlayer(bystander)), bystanderBefore);
}

}  // namespace
}  // namespace brisquel::server

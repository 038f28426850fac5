/*
 * Checks how guests and accounts sign in, how a guest is bound to an account, and which tokens are
 * taken for a player. Issuer plays the service that signs id tokens, and Sign builds those as well
 * as imitations of the server's own tokens. Code 005 is a failed sign-in and 003 a session token
 * that is not accepted, and the tests hold the two apart. The macro has to come before the first
 * OpenSSL header to quiet deprecation warnings.
 */
#define OPENSSL_SUPPRESS_DEPRECATED
#include <jwt/jwt.hpp>

#include "server/ServerTest.h"
#include "server/data/Files.h"

namespace brisquel::server {
namespace {

using testing::_;
using testing::ElementsAre;

constexpr char kAudience[] = "brisquel-tests";

// Makes a new P-256 key pair for each instance, so a token signed by a second Issuer does not
// match the public key of the first.
struct Issuer {
  Issuer() {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    privateKey =
        Pem([&](BIO* out) { PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    publicKey = Pem([&](BIO* out) { PEM_write_bio_PUBKEY(out, key.get()); });
  }

  static std::string Pem(const std::function<void(BIO*)>& write) {
    const std::shared_ptr<BIO> out(BIO_new(BIO_s_mem()), BIO_free);
    write(out.get());
    // BIO_get_mem_data points text into the BIO's own buffer, without a terminating zero, so it is
    // copied by length before out is freed.
    char* text = nullptr;
    const long length = BIO_get_mem_data(out.get(), &text);
    return std::string(text, length);
  }

  std::string privateKey, publicKey;
};

std::string Sign(const char* algorithm, const std::string& key, const char* subject, int64_t expires,
                 const char* audience = kAudience) {
  jwt::jwt_object token{jwt::params::algorithm(algorithm), jwt::params::secret(key)};
  token.add_claim("sub", subject).add_claim("aud", audience).add_claim("exp", expires);
  return token.signature();
}

class SignIn : public ServerTest {
 protected:
  // The backend is built again because the key and audience are set after the first one was made.
  // The guest of ServerTest::SetUp stays.
  void SetUp() override {
    ServerTest::SetUp();
    _options.issuerPublicKeyPem = _issuer.publicKey;
    _options.audience = kAudience;
    Restart();
  }

  std::string IdToken(const char* subject) { return Sign("ES256", _issuer.privateKey, subject, _now + 60); }
  Reply SignInWith(const std::string& idToken) { return SendWithoutToken("user/tokenSignin", {idToken, "N"}); }
  Reply StatusWith(const std::string& token) {
    return SendWithoutToken("importTables/importByUser", {token, "player_status"});
  }
  std::string PublicIdOf(const std::string& token) { return StatusWith(token).RowsIn().at(0).Text("PlayerPublicId"); }

  Issuer _issuer;
};

TEST_F(SignIn, AGuestGetsAnIdOnceAndIsKnownByItAfterARestart) {
  const Reply created = SendWithoutToken("user/guestSignIn", {"", "N"});
  // Y marks a new player, and the reply then carries the 32-character id as a fourth part. The
  // return below gives N and three parts.
  ASSERT_THAT(created.parts, ElementsAre(_, _, "Y", testing::SizeIs(32)));
  Restart();
  const Reply again = SendWithoutToken("user/guestSignIn", {created.parts[3], "Y"});
  ASSERT_THAT(again.parts, ElementsAre(_, _, "N"));
  EXPECT_EQ(PublicIdOf(again.parts[1]), PublicIdOf(created.parts[1]));
  EXPECT_NE(PublicIdOf(again.parts[1]), PublicIdOf(Token()));

  EXPECT_THAT(*ReadFile(_folder.Path() / "players.sqlite"), testing::Not(testing::HasSubstr(created.parts[3])));
  EXPECT_EQ(SendWithoutToken("user/guestSignIn", {"' OR 1=1 --", "N"}).Code(), "005");
}

TEST_F(SignIn, AnAccountIsCreatedOnceAndFoundBySubject) {
  const Reply created = SignInWith(IdToken("ada"));
  ASSERT_THAT(created.parts, ElementsAre(_, _, "Y"));
  const Reply again = SignInWith(IdToken("ada"));
  ASSERT_THAT(again.parts, ElementsAre(_, _, "N"));
  EXPECT_EQ(PublicIdOf(again.parts[1]), PublicIdOf(created.parts[1]));
}

TEST_F(SignIn, ABadIdTokenIsAGenericErrorAndNeverAnExpiredToken) {
  const std::string good = IdToken("ada");
  const std::string unsignedPart = good.substr(0, good.rfind('.') + 1);
  // An ES256 signature has 64 bytes, which are 86 base64url characters, so 86 times A is one of
  // the right length with only zero bits. A token whose exp equals _now has already expired. The
  // HS256 case uses the public key as a shared secret, which would pass only if the server went by
  // the algorithm that the token names.
  const std::string cases[] = {"",
                               "..",
                               "a.b.c",
                               unsignedPart,
                               unsignedPart + std::string(86, 'A'),
                               good + ".x",
                               Token(),
                               Sign("ES256", Issuer().privateKey, "ada", _now + 60),
                               Sign("ES256", _issuer.privateKey, "ada", _now),
                               Sign("ES256", _issuer.privateKey, "ada", _now + 60, "another game"),
                               Sign("ES256", _issuer.privateKey, "", _now + 60),
                               Sign("HS256", _issuer.publicKey, "ada", _now + 60)};
  for (const std::string& idToken : cases) EXPECT_EQ(SignInWith(idToken).Code(), "005") << idToken;

  _options.issuerPublicKeyPem.clear();
  Restart();
  EXPECT_EQ(SignInWith(good).Code(), "005");
}

TEST_F(SignIn, BindingKeepsProgressAndTokenAndRetiresTheGuestId) {
  SignInWith(IdToken("taken"));
  ExpectRefused("user/bindGuestUser", {IdToken("taken")});
  ExpectRefused("user/bindGuestUser", {"forged"});

  // Taken before the bind, because Token() signs in with the guest id, which is refused
  // afterwards. This token must go on naming the same player.
  const std::string token = Token();
  const auto bind = [&](const char* subject) {
    return SendWithoutToken("user/bindGuestUser", {token, IdToken(subject)}).Code();
  };
  EXPECT_EQ(bind("ada"), "");
  EXPECT_EQ(bind("ada"), "");
  EXPECT_EQ(bind("second"), "002");
  EXPECT_EQ(PublicIdOf(SignInWith(IdToken("ada")).parts.at(1)), PublicIdOf(token));
  EXPECT_EQ(SendWithoutToken("user/guestSignIn", {_guestId, "N"}).Code(), "005");
}

TEST_F(SignIn, AForgedOrExpiredTokenAsksForANewSignIn) {
  const std::string token = Token();
  // The last one is signed with the right secret but names player 999, who does not exist.
  const std::string forged[] = {"",
                                "garbage",
                                token.substr(0, token.size() - 1),
                                token.substr(0, token.rfind('.') + 1),
                                Sign("HS256", "another secret", "1", _now + 60),
                                IdToken("1"),
                                Sign("HS256", _secrets.tokenSecret, "999", _now + 60)};
  for (const std::string& bad : forged) EXPECT_EQ(StatusWith(bad).Code(), "003") << bad;
  // Signed as the server signs, but not naming a player as it does.
  for (const char* subject : {"x", "1x", " 1", "1 ", "+1", "-1", "0", "0x1", "1e3", "1.0", "\u0661",
                              "99999999999999999999", "9223372036854775808"}) {
    EXPECT_EQ(StatusWith(Sign("HS256", _secrets.tokenSecret, subject, _now + 60)).Code(), "003") << subject;
  }

  // StatusWith sends this very token, where Send would fetch a new one. It still holds one second
  // before its lifetime is over and has expired at exactly that age.
  _now += _options.tokenLifetimeSeconds - 1;
  EXPECT_EQ(StatusWith(token).Code(), "");
  ++_now;
  EXPECT_EQ(StatusWith(token).Code(), "003");
}

TEST_F(SignIn, OneAddressMakesNewGuestsNoFasterThanItsLimit) {
  constexpr int kPerHour = 4;
  _options.newGuestsPerHour = kPerHour;
  Restart();
  const auto signInFrom = [&](const char* client, const std::string& guestId = "") {
    // Answer is called directly because SendPayload passes no client address.
    const Response response =
        _backend->Answer("/api/user/guestSignIn.php", _cipher.Encrypt(guestId + "#@#N"), "", client);
    return response.status == Response::kOk ? "" : rules::SplitFields(response.body).at(1);
  };
  // Four new guests use up the share of an address and the fifth is refused, but a known guest and
  // another address are not held up. The share grows back by one guest per 3600 / 4 = 900 seconds,
  // so after that time one passes and the next does not.
  for (int guest = 0; guest < kPerHour; ++guest) EXPECT_EQ(signInFrom("10.0.0.1"), "");
  EXPECT_EQ(signInFrom("10.0.0.1"), "005");
  EXPECT_EQ(signInFrom("10.0.0.1", _guestId), "");
  EXPECT_EQ(signInFrom("10.0.0.2"), "");

  _now += 3600 / kPerHour;
  EXPECT_EQ(signInFrom("10.0.0.1"), "");
  EXPECT_EQ(signInFrom("10.0.0.1"), "005");
}

}  // namespace
}  // namespace brisquel::server

/*
 * Runs a real server and talks to it over its own ports, to check the key and TLS suites it shows,
 * its stop and restart, its refusals, the bundles it serves and the secrets it keeps. Most tests
 * share a fixture with one server in a temporary folder. The last test makes two servers in turn
 * on one folder instead, since what outlives a server is its subject.
 */
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/HttpsClient.h"
#include "support/RawConnection.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"
#include "support/TestServerOptions.h"

namespace brisquel::server {
namespace {

class Https : public testing::Test {
 protected:
  ServerOptions Options() {
    ServerOptions options = TestServerOptions(_folder.Path());
    options.bundlesFolder = _folder.Path() / "bundles";
    return options;
  }

  httplib::Client Connect() { return ConnectTo(_server); }

  httplib::Result SignIn(httplib::Client& client, const std::string& guestId = "") {
    return SendOver(client, _server, "user/guestSignIn", {guestId, "N"});
  }

  // The folder must be declared before the server: members are made in order, and Options() reads
  // the folder's path while the server is built. It is also removed only after the server has
  // gone.
  TemporaryFolder _folder;
  Server _server{Options()};
};

TEST_F(Https, ThePinIsTheKeyOfTheCertificateShown) {
  // std::size counts the literal's closing null, so 9 - 1 skips the 8 characters of the scheme and
  // leaves the host and port that s_client takes.
  const std::string address = _server.Settings().backendUrl.substr(std::size("https://") - 1);
  // The key is taken from the certificate as a client sees it, then written as a bare RSA key in
  // DER and as hex on one line, to compare with the pin as text. Input from /dev/null lets
  // s_client end after the handshake.
  FILE* output =
      popen(fmt::format("openssl s_client -connect {} </dev/null 2>/dev/null | openssl x509 -pubkey -noout | "
                        "openssl rsa -pubin -RSAPublicKey_out -outform DER 2>/dev/null | basenc --base16 -w0",
                        address)
                .c_str(),
            "r");
  std::string pin(1024, '\0');
  // Cut to what was read: a failed pipeline gives a short or empty pin, which the size check
  // catches.
  pin.resize(fread(pin.data(), 1, pin.size(), output));
  pclose(output);
  EXPECT_EQ(pin.size(), 540);
  EXPECT_EQ(_server.Settings().pinnedKey, pin);
}

TEST_F(Https, StopsWithIdleConnectionsOpenAndStartsAgainOnTheSamePort) {
  const std::string guestId = MakeTestPlayer(_server, TestPlayer::kReady);
  std::vector<httplib::Client> idle;
  // The vector keeps the clients alive, and each keeps its connection open after its reply, so
  // Stop() meets twelve idle connections.
  for (int i = 0; i < 12; ++i) ASSERT_EQ(SignIn(idle.emplace_back(Connect()), guestId)->status, 200);

  _server.Stop();
  // This client takes its address while the server is stopped, so its later success shows that the
  // server came back on the same port.
  auto client = Connect();
  EXPECT_FALSE(SignIn(client, guestId));
  _server.Start();
  EXPECT_EQ(SignIn(client, guestId)->status, 200);
}

TEST_F(Https, MaintenanceAndBadRequestsLeaveItServing) {
  auto client = Connect();
  _server.SetMaintenance(true);
  const auto refused = SignIn(client);
  EXPECT_EQ(refused->status, 503);
  EXPECT_EQ(rules::SplitFields(refused->body).at(1), "004");
  _server.SetMaintenance(false);

  for (const std::string& path : {std::string("/"), std::string("/api/user/guestSignIn.php?pValue=%zz%00%ff"),
                                  "/api/user/guestSignIn.php?pValue=" + std::string(20'000, 'A')}) {
    // A request line past its bound is cut while it is read, with no reply.
    const auto reply = Connect().Get(path);
    EXPECT_TRUE(!reply || reply->status >= 400) << path.substr(0, 40);
  }
  EXPECT_EQ(SignIn(client)->status, 200);
}

TEST_F(Https, MediaServesBundlesAndNothingElse) {
  const auto bundles = Options().bundlesFolder;
  std::filesystem::create_directories(bundles / "folder");
  // The length is given because a string made from the literal alone would end at the null; the
  // reply must carry the bytes past it.
  std::ofstream(bundles / "home_ui") << std::string("zip\0bytes", 9);
  std::ofstream(bundles / "home_ui.manifest") << "hash: 12\n";
  const std::string& url = _server.Settings().mediaUrl;
  httplib::Client client(url.substr(0, url.rfind("/media/")));
  // With encoding on, the client could rewrite the paths below; they must arrive with their %2e
  // and %00 as written.
  client.set_url_encode(false);

  EXPECT_EQ(client.Get("/media/Home_UI")->body, std::string("zip\0bytes", 9));
  EXPECT_EQ(client.Get("/media/home_ui.manifest")->body, "hash: 12\n");
  for (const char* path : {"/media/", "/media/missing", "/media/folder", "/media/../players.sqlite",
                           "/media/%2e%2e%2fplayers.sqlite", "/media//etc/passwd", "/media/home_ui%00", "/home_ui"}) {
    EXPECT_EQ(client.Get(path)->status, 404) << path;
  }
}

// TLS 1.2 offers only suites with forward secrecy and authenticated encryption, and TLS 1.3 is offered as it is.
TEST_F(Https, OffersOnlyForwardSecretSealedSuites) {
  // AES256-GCM-SHA384 lacks the ephemeral key exchange, the refused ECDHE suites lack
  // authenticated encryption, and AES128-SHA lacks both.
  const std::pair<const char*, bool> kTls12Suites[] = {
      {"ECDHE-RSA-AES128-GCM-SHA256", true},
      {"ECDHE-RSA-AES256-GCM-SHA384", true},
      {"ECDHE-RSA-CHACHA20-POLY1305", true},
      {"AES256-GCM-SHA384", false},
      {"AES128-SHA", false},
      {"ECDHE-RSA-AES128-SHA", false},
      {"ECDHE-RSA-AES256-SHA384", false},
  };
  for (const auto& [suite, offered] : kTls12Suites) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    // The cipher list governs TLS 1.2 and below only. Without this limit, a handshake could
    // succeed over TLS 1.3 whatever suite the row names.
    SSL_CTX_set_max_proto_version(tls.get(), TLS1_2_VERSION);
    ASSERT_EQ(SSL_CTX_set_cipher_list(tls.get(), suite), 1) << suite;
    EXPECT_EQ(RawConnection(BackendPort(_server), "127.0.0.1", tls.get()).handshaken, offered) << suite;
  }
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls13{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
  SSL_CTX_set_min_proto_version(tls13.get(), TLS1_3_VERSION);
  EXPECT_TRUE(RawConnection(BackendPort(_server), "127.0.0.1", tls13.get()).handshaken);
}

TEST_F(Https, APortInUseIsAnError) {
  ServerOptions options = Options();
  // The fixture's server holds this port, so the error must come from the constructor, before any
  // call to Start().
  options.port = BackendPort(_server);
  EXPECT_THROW(Server{options}, std::runtime_error);
}

TEST(FirstStart, MakesPrivateSecretsAndKeepsThem) {
  const TemporaryFolder folder;
  // This server is a temporary, gone at the end of the statement, so the second one starts alone
  // on the files it left.
  const ClientSettings first = Server({.dataFolder = folder.Path()}).Settings();
  const Server second({.dataFolder = folder.Path()});
  EXPECT_EQ(second.Settings().cipherKey, first.cipherKey);
  EXPECT_EQ(second.Settings().pinnedKey, first.pinnedKey);
  using std::filesystem::perms;
  // The modes must be equal, not merely include these bits, so a file that its group can read
  // fails, as does one that its owner can execute.
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
  }
}

}  // namespace
}  // namespace brisquel::server

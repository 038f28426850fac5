#pragma once

#include <httplib.h>

#include "rules/wire/AESManager.h"
#include "rules/wire/Wire.h"
#include "server/Server.h"

namespace brisquel::server {

// A client of the backend over real HTTPS, as the game is, that keeps its connection.
inline httplib::Client ConnectTo(const Server& server) {
  httplib::Client client(server.Settings().backendUrl);
  client.enable_server_certificate_verification(false);
  client.set_keep_alive(true);
  client.set_url_encode(false);
  return client;
}

inline httplib::Result SendOver(httplib::Client& client, const Server& server, const std::string& endpoint,
                                const std::vector<std::string>& fields) {
  const std::string payload = rules::AESManager(server.Settings().cipherKey).Encrypt(rules::JoinFields(fields));
  return client.Get("/api/" + endpoint + ".php", {{"pValue", payload}}, httplib::Headers());
}

inline int BackendPort(const Server& server) {
  return std::stoi(rules::SplitFields(server.Settings().backendUrl, ":").back());
}

// Of the bundles, served over plain HTTP.
inline int MediaPort(const Server& server) {
  return std::stoi(rules::SplitFields(server.Settings().mediaUrl, ":").back());
}

}  // namespace brisquel::server

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "server/api/Call.h"

namespace brisquel::server {

// What an endpoint's requests look like.
struct Form {
  size_t fields = 0;          // So many follow the token,
  size_t optionalFields = 0;  // and at most so many more.
  // The request names what it claims, so the handler refuses it a second time. When that second time is a repeat of the
  // last request that changed the player, whose reply was lost, the same reply is sent in place of the refusal.
  bool repeatable = false;
  bool freeText = false;  // The one field may also come in clear, after the enciphered token.
};

struct Route {
  std::string path;
  Form form;
  void (*handler)(Call&) = nullptr;
  void (*signIn)(Request&) = nullptr;
};

// An endpoint is named without "/api/" and ".php", as in "shop/buyBundle".
class Routes {
 public:
  void Add(std::string_view name, void (*handler)(Call&), Form form = {});
  // For a request that carries no token.
  void AddSignIn(std::string_view name, void (*handler)(Request&), Form form);

  const Route& Find(std::string_view path) const;
  const std::map<std::string, Route, std::less<>>& ByPath() const { return _routes; }

 private:
  Route& Insert(std::string_view name, Form form);

  std::map<std::string, Route, std::less<>> _routes;
};

Routes AllRoutes();

}  // namespace brisquel::server

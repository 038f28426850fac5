/*
 * Maps full paths to endpoints, so that "shop/buyBundle" is found at "/api/shop/buyBundle.php".
 * Insert leaves both handler pointers null and its caller sets one, which tells token requests
 * from sign-ins.
 */
#include "server/api/Routes.h"

namespace brisquel::server {

void Routes::Add(std::string_view name, void (*handler)(Call&), Form form) {
  Insert(name, form).handler = handler;
}

void Routes::AddSignIn(std::string_view name, void (*handler)(Request&), Form form) {
  Insert(name, form).signIn = handler;
}

const Route& Routes::Find(std::string_view path) const {
  const auto route = _routes.find(path);
  RequireWellFormed(route != _routes.end(), "unknown endpoint");
  return route->second;
}

Route& Routes::Insert(std::string_view name, Form form) {
  const std::string path = "/api/" + std::string(name) + ".php";
  const auto [route, added] = _routes.emplace(path, Route{path, form});
  // emplace keeps the first route, so a duplicate would otherwise have its handler overwritten
  // unnoticed.
  if (!added) throw std::logic_error("two endpoints at " + path);
  return route->second;
}

}  // namespace brisquel::server

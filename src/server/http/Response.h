#pragma once

#include <string>

namespace brisquel::server {

struct Response {
  static constexpr int kOk = 200, kBadRequest = 400, kNotFound = 404, kInternalError = 500, kUnavailable = 503;

  int status = kOk;
  std::string body;
};

}  // namespace brisquel::server

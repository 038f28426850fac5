#pragma once

#include <memory>
#include <string>

namespace brisquel::server {

class FilePieces;

struct Response {
  static constexpr int kOk = 200, kBadRequest = 400, kNotFound = 404, kInternalError = 500, kUnavailable = 503;

  int status = kOk;
  std::string body;
  // When set, the body is this file, sent a piece at a time.
  std::shared_ptr<const FilePieces> file;
};

}  // namespace brisquel::server

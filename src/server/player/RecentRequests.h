#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisquel::server {

// A change that came under a request id. A resend of it gets the same reply, even after a restart or later changes.
struct RecentRequest {
  std::string id;       // Digests, so that a long id costs no more room than a short one.
  std::string request;  // Of the path and the fields.
  std::string reply;
};

// A player keeps so many, the newest last.
inline constexpr size_t kRecentRequests = 5;

std::string RequestDigest(std::string_view path, std::string_view fields);
// Null for an id that is empty, or not among the recent ones.
const RecentRequest* FindRecentRequest(const std::vector<RecentRequest>& recent, std::string_view id);
void RememberRequest(std::vector<RecentRequest>& recent, std::string_view id, std::string request, std::string reply);

}  // namespace brisquel::server

/*
 * Keeps a short list of handled requests for each player, so that a resend can be matched to its
 * stored reply. Ids are hashed both when stored and when looked up, so the list holds no plain id.
 */
#include "server/player/RecentRequests.h"

#include <algorithm>

#include "server/data/Digest.h"

namespace brisquel::server {

std::string RequestDigest(std::string_view path, std::string_view fields) {
  // The space keeps "a" with "bc" apart from "ab" with "c".
  return Sha256Hex(std::string(path) + " " + std::string(fields));
}

// The result points into the vector, so a later RememberRequest on the same list can leave it
// dangling.
const RecentRequest* FindRecentRequest(const std::vector<RecentRequest>& recent, std::string_view id) {
  if (id.empty()) return nullptr;
  const auto found = std::ranges::find(recent, Sha256Hex(id), &RecentRequest::id);
  return found == recent.end() ? nullptr : &*found;
}

void RememberRequest(std::vector<RecentRequest>& recent, std::string_view id, std::string request, std::string reply) {
  if (id.empty()) return;
  recent.push_back({Sha256Hex(id), std::move(request), std::move(reply)});
  // With six entries and a limit of five, this erases from the start up to end - 5, which is the
  // oldest one.
  if (recent.size() > kRecentRequests) recent.erase(recent.begin(), recent.end() - kRecentRequests);
}

}  // namespace brisquel::server

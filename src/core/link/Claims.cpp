/*
 * Keeps the book of claims that are out, so that a repeated claim shares one reply. Open enters a
 * claim, Join adds later copies to it, and Settle removes it and picks whose callbacks get the
 * outcome.
 */
#include "core/link/Claims.h"

#include <algorithm>
#include <ranges>

namespace brisquel {
namespace {

bool IsScreenThere(const ApiRequest& request) {
  return !request.onSuccess.IsViewGone() && !request.onFail.IsViewGone() && !request.onAbandoned.IsViewGone();
}

}  // namespace

bool Claims::IsLeftBehind(const Claim& claim) {
  return !IsScreenThere(claim.first) && std::ranges::none_of(claim.copies, IsScreenThere);
}

bool Claims::Join(const ApiRequest& request) {
  if (!request.showConnecting) return false;
  const auto claim = _out.find(KeyOf(request));
  // While any screen of the claim is there, a copy does not join.
  if (claim == _out.end() || !IsLeftBehind(claim->second)) return false;
  claim->second.copies.push_back(request);
  return true;
}

void Claims::Open(const ApiRequest& request, bool isSent) {
  if (!request.showConnecting) return;
  // A resend finds its entry and keeps it, copies included. Once set, isSent stays set.
  const auto [claim, isNew] = _out.try_emplace(KeyOf(request), Claim{.first = request});
  claim->second.isSent = claim->second.isSent || isSent;
}

ApiRequest Claims::Settle(const ApiRequest& request) {
  const auto claim = _out.find(KeyOf(request));
  // A request without the popup opens no claim but may share a claim's key, so the id decides.
  if (claim == _out.end() || claim->second.first.id != request.id) return request;
  const std::vector<ApiRequest> copies = std::move(claim->second.copies);
  _out.erase(claim);
  const auto shown = std::ranges::find_if(copies | std::views::reverse, IsScreenThere);
  if (shown == copies.rend()) return request;
  // Only the callbacks change; a retry still needs the sent request's id.
  ApiRequest settled = request;
  settled.onSuccess = shown->onSuccess;
  settled.onFail = shown->onFail;
  settled.onAbandoned = shown->onAbandoned;
  return settled;
}

bool Claims::IsOrphanOut() const {
  return std::ranges::any_of(_out, [](const auto& entry) { return entry.second.isSent && IsLeftBehind(entry.second); });
}

}  // namespace brisquel

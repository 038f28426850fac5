#pragma once

#include <map>
#include <tuple>

#include "core/link/ApiRequest.h"

namespace brisquel {

// The claims that are out behind the connecting popup, known by what they claim: the same fields on the same path
// claim the same thing, whatever the request's id. The server grants a claim once, and answers a repeat of it with
// success too; so a copy of a claim sent from another copy of its screen, once the first has gone, is not sent, and
// shares the first one's reply. While a screen of the claim is there, its popup keeps the claim from being made again.
// A request without the connecting popup is no claim: it may rightly go twice at once.
class Claims {
 public:
  // Whether the request is a copy of a claim that is out and whose screens have gone, which it then waits for.
  bool Join(const ApiRequest& request);
  // A claim waiting to be sent is out too, so that its copies join it; one that has gone may be left without a screen.
  void Open(const ApiRequest& request, bool isSent);
  // Ends the request's claim, and gives the request with the callbacks that its outcome goes to: those of the newest
  // copy whose screen is still there, so that it is counted once and shown; when every screen has gone, its own, whose
  // late reply keeps what it changes.
  ApiRequest Settle(const ApiRequest& request);
  // Whether a claim has gone whose every screen has gone since: its late reply may change what later requests act on.
  bool IsOrphanOut() const;

 private:
  using Key = std::tuple<ApiRequest::Form, std::string, std::vector<std::string>>;
  struct Claim {
    ApiRequest first;
    std::vector<ApiRequest> copies;
    bool isSent = false;
  };
  static Key KeyOf(const ApiRequest& request) { return {request.form, request.path, request.fields}; }
  // Whether every screen of the claim has gone.
  static bool IsLeftBehind(const Claim& claim);

  std::map<Key, Claim> _out;
};

}  // namespace brisquel

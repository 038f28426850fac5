#pragma once

#include "core/link/ApiRequest.h"
#include "core/link/Claims.h"

namespace brisquel {

// Sees each request through to its end: the reply, a retry or a re-login. Screens use NetworkManager.
class ServerLink {
 public:
  void Begin(ApiRequest request);
  void SetJwt(std::string jwt) { _jwt = std::move(jwt); }
  bool IsReconnectionLogin() const { return !_awaitingLogin.empty(); }
  // What a refusal shows when its request has no failure callback.
  static void ShowGenericError();

  std::function<void(const std::string&)> exceptionObserver;

 private:
  // Whether the request waits for a late reply before it is sent.
  bool HoldBack(const ApiRequest& request);
  void SendHeldBack();
  void Send(const ApiRequest& request);
  void ReleaseScreenIfIdle() const;
  void Receive(const ApiRequest& request, const HttpResponse& response);
  void HandleServerError(const ApiRequest& request, const HttpResponse& response);
  void Refuse(const ApiRequest& request, const Reply& reply);
  void OfferRetry(ApiRequest request);
  // The connection-lost alert's retry.
  void ResumeRequest(ApiRequest request);
  void RenewToken(ApiRequest request);
  // The re-login's callback: what waited for it goes again with the new token. The reply is not needed.
  void ResumeRequest(const Reply& loginReply);
  // Hands over the requests that waited for it.
  std::vector<ApiRequest> EndReconnectionLogin();
  void Replay(ApiRequest request);
  // An error in the step shows the fatal alert and abandons the request.
  void Attempt(const ApiRequest& request, const std::string& transportError, const std::function<void()>& step);

  std::string _jwt;
  // In flight behind the connecting popup, which stays until the last is answered.
  int _blockingRequests = 0;
  // Refused for their expired token. They share one re-login.
  std::vector<ApiRequest> _awaitingLogin;
  Claims _claims;
  // Claims made while a claim whose screen has gone was out. They wait for its reply, which may change what they act
  // on: an old level's result would end the new play.
  std::vector<ApiRequest> _heldBack;
};

}  // namespace brisquel

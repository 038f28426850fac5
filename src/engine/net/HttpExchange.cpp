/*
 * Carries one request through a curl easy handle and gathers its reply. Start sets the options and
 * joins the multi handle, Receive collects the body as curl brings it, and Finish turns curl's
 * result into a response that TakeResponse gives away once. Lose is the short way to a finished
 * exchange, with an error in place of a reply. Curl holds raw pointers to the exchange and its
 * header list, so both must outlive the transfer.
 */
#include "engine/net/HttpExchange.h"

#include <algorithm>

#include <curl/curl.h>
#include <openssl/ssl.h>

#include "engine/base/Shared.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Disk.h"

namespace brisquel {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kSilenceSeconds = 20;
// This is 268,435,456 bytes, held in memory even when the body is meant for a file.
constexpr size_t kLargestBody = 256 << 20;
constexpr char kLoopback[] = "localhost,127.0.0.1,::1";

// Empty when the connection is not TLS.
std::string PublicKeyOfPeer(CURL* easy) {
  const curl_tlssessioninfo* session = nullptr;
  curl_easy_getinfo(easy, CURLINFO_TLS_SSL_PTR, &session);
  if (!session || session->backend != CURLSSLBACKEND_OPENSSL || !session->internals) return "";
  // The get0 calls lend their objects, so only the buffer that i2d_PublicKey allocates is freed
  // here.
  const X509* certificate = SSL_get0_peer_certificate(static_cast<SSL*>(session->internals));
  const EVP_PKEY* key = certificate ? X509_get0_pubkey(certificate) : nullptr;
  unsigned char* der = nullptr;
  // A negative length reports a failed encoding and becomes 0, which gives an empty string. The
  // bytes 0x0A 0xFF give "0AFF".
  const int length = key ? std::max(i2d_PublicKey(key, &der), 0) : 0;
  std::string hex = fmt::format("{:02X}", fmt::join(der, der + length, ""));
  OPENSSL_free(der);
  return hex;
}

}  // namespace

HttpExchange::~HttpExchange() {
  curl_slist_free_all(static_cast<curl_slist*>(_headers));
  if (!_easy) return;
  // Curl wants an easy handle taken out of its multi handle before cleanup, so the multi handle
  // must still exist here.
  curl_multi_remove_handle(_multi, _easy);
  curl_easy_cleanup(_easy);
}

HttpExchange& HttpExchange::Of(void* easyHandle) {
  HttpExchange* exchange = nullptr;
  // Works only for handles that SetOptions has given their exchange as private data.
  curl_easy_getinfo(easyHandle, CURLINFO_PRIVATE, &exchange);
  return *exchange;
}

void HttpExchange::Start(void* multiHandle, Http::Fault fault, long receiveRate) {
  // Set before anything can fail, because IsStarted reads it: a request lost at once still counts
  // as started and finished, and is delivered like the others.
  _multi = multiHandle;
  _fault = fault;
  if (fault == Http::Fault::RequestLost) return Lose("The request was lost");
  _easy = curl_easy_init();
  SetOptions();
  if (receiveRate > 0) _pace.emplace(receiveRate, ReceivePace::Clock::now());
  if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) Lose("Cannot start the request");
}

void HttpExchange::SetOptions() {
  curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
  curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(_easy, CURLOPT_NOPROXY, kLoopback);
  curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // Less than one byte a second for 20 seconds ends the transfer. There is no limit on the total
  // time, so a long download may run on while bytes come.
  curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
  curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  SetHeaders();
  if (!_request.acceptsServer) return;

  // This hook runs for every request, on a new connection or a kept one, before its first byte leaves.
  curl_easy_setopt(_easy, CURLOPT_PREREQFUNCTION, &BeforeSending);
  curl_easy_setopt(_easy, CURLOPT_PREREQDATA, this);
  // Curl's own checks of the certificate chain and host name are off for these requests, so the
  // answer of acceptsServer alone decides, and the hook above must stay installed.
  curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 0L);
  curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 0L);
  curl_easy_setopt(_easy, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr);
}

void HttpExchange::SetHeaders() {
  if (_request.headers.empty()) return;
  for (const auto& [name, value] : _request.headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    // A failed append returns null and leaves the old list intact; keeping the result apart lets
    // the destructor still free that list. Curl does not copy the list, so it lives as long as the
    // exchange.
    curl_slist* longer = curl_slist_append(static_cast<curl_slist*>(_headers), line.c_str());
    if (!longer) throw std::bad_alloc();
    _headers = longer;
  }
  curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
}

int HttpExchange::BeforeSending(void* exchange, char*, char*, int, int) {
  const auto& self = *static_cast<HttpExchange*>(exchange);
  const std::string key = PublicKeyOfPeer(self._easy);
  // A connection without TLS has an empty key and is refused too. The abort reaches Finish as
  // CURLE_ABORTED_BY_CALLBACK.
  return !key.empty() && self._request.acceptsServer(key) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

void HttpExchange::KeepPace() {
  if (!_paused || !_pace->MayTake(ReceivePace::Clock::now())) return;
  // Cleared before the call, since curl may run Receive inside it and pause again; clearing it
  // afterwards would lose that pause.
  _paused = false;
  // The piece that paused it is given again from within.
  curl_easy_pause(_easy, CURLPAUSE_CONT);
}

size_t HttpExchange::Receive(char* bytes, size_t, size_t count, void* exchange) {
  auto& self = *static_cast<HttpExchange*>(exchange);
  // At 100,000 bytes a second at most 25,000 are saved up. Two pieces of 16,384 taken at once
  // leave -7,768, so the next waits about 78 ms.
  if (self._pace && !self._pace->Take(count, ReceivePace::Clock::now())) {
    // Unread, the socket fills and the sender waits, as over a slow link.
    self._paused = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  std::string& body = self._response.body;
  // Returning fewer bytes than were offered makes curl fail the transfer with a write error.
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  Shared<HttpClient>().bytesTaken += count;
  return count;
}

void HttpExchange::Finish(int curlResult) {
  // The request did reach the network here; only its outcome is thrown away.
  if (_fault == Http::Fault::ReplyLost) return Lose("The reply was lost");
  if (curlResult == CURLE_ABORTED_BY_CALLBACK) return Lose("The server's certificate was refused");
  long status = 0;
  curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  _response.status = static_cast<int>(status);
  _response.isNetworkError = curlResult != CURLE_OK;
  if (_response.IsHttpError()) _response.error = fmt::format("HTTP {}", status);
  // Comes last so that curl's text wins when a reply with an HTTP error also breaks off; the
  // status is kept.
  if (_response.isNetworkError) _response.error = curl_easy_strerror(static_cast<CURLcode>(curlResult));
  _finished = true;
}

void HttpExchange::Lose(std::string reason) {
  _response = {.isNetworkError = true, .error = std::move(reason)};
  _finished = true;
}

HttpResponse HttpExchange::TakeResponse() {
  if (_response.IsGood() && !_request.downloadTo.empty()) {
    try {
      // The body moves to the disk, so the callback gets it empty. A full disk keeps the status
      // and sets its own flag, while another failure replaces the whole response with a network
      // error.
      Shared<Disk>().Replace(_request.downloadTo, std::exchange(_response.body, {}));
    } catch (const DiskFull& full) {
      _response.isDiskFull = true;
      _response.error = full.what();
    } catch (const std::exception& error) {
      Lose(error.what());
    }
  }
  return std::move(_response);
}

}  // namespace brisquel

#pragma once

#include <array>

#include <httplib.h>

#include "server/http/Channel.h"
#include "server/http/RequestHead.h"

namespace brisquel::server {

// What the HTTP library reads a request from and writes its reply to. The head of each request must come whole
// before its deadline and within the bounds of RequestHead; past either, reads fail and the connection ends. The
// backend's requests have no body, so none is read.
class RequestStream : public httplib::Stream {
 public:
  using Clock = Channel::Clock;

  RequestStream(Channel& channel, Clock::duration writeWait) : _channel(channel), _writeWait(writeWait) {}

  // The bytes of a request are already here, or arrive before the deadline.
  bool WaitForRequest(Clock::time_point deadline);
  void BeginRequest(Clock::time_point headDeadline);
  // What follows this request on the connection cannot be told from the rest of it, such as a body left unread.
  void EndAfterReply() { _ends = true; }
  // The connection can serve no further request: a read has failed, the reply came before the head was read whole,
  // whose rest would be taken for the next request, or it ends after this reply.
  bool Spent() const { return _broken || _ends || !_head.Ended(); }

  bool is_readable() const override;
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return _channel.Socket(); }

 private:
  static constexpr size_t kBufferSize = 4096;
  static constexpr char kHidden = ' ';  // What the library reads for a byte that RequestHead hides.

  ssize_t Fail();

  Channel& _channel;
  const Clock::duration _writeWait;
  Clock::time_point _headDeadline;
  RequestHead _head;
  std::array<char, kBufferSize> _buffer{};
  size_t _start = 0, _end = 0;  // The bytes read but not yet taken.
  bool _broken = false;
  bool _ends = false;
};

}  // namespace brisquel::server

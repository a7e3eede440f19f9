#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace backend {

// A connection's socket as the server reads one request from it, with one deadline for the whole request: a client
// that sends its head or its body a byte at a time is cut off when the time is up, however lively each byte. Writes
// keep a time-out of their own.
class RequestStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  RequestStream(socket_t socket, Clock::duration allowance, std::chrono::milliseconds writeTimeout);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* bytes, size_t size) override;
  ssize_t write(const char* bytes, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  // Whether the socket is ready for the events before the time is up.
  bool Await(short events, std::chrono::milliseconds patience) const;

  socket_t socket_;
  Clock::time_point deadline_;
  std::chrono::milliseconds writeTimeout_;
  // The head is read a byte at a time, so the socket is read a block at a time.
  std::array<char, 4096> buffer_{};
  size_t buffered_ = 0;
  size_t taken_ = 0;
};

}  // namespace backend

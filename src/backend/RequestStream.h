#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <string_view>

namespace backend {

// A connection as the server answers the one request that has come in on it whole: reads take the request's bytes
// and never wait, writes go to the connection. A write waits for room only until its time-out or the server's stop.
class RequestStream final : public httplib::Stream {
 public:
  // The stop is a file that becomes readable when the server stops. The client is the address that the request is
  // answered for, which a proxy may have forwarded.
  RequestStream(socket_t socket, std::string_view request, std::chrono::milliseconds writeTimeout, int stop,
                std::string client);

  bool is_readable() const override { return taken_ < request_.size(); }
  bool is_writable() const override;
  ssize_t read(char* bytes, size_t size) override;
  ssize_t write(const char* bytes, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  socket_t socket_;
  std::string_view request_;
  size_t taken_ = 0;
  std::chrono::milliseconds writeTimeout_;
  int stop_;
  std::string client_;
};

}  // namespace backend

#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "backend/IncomingRequest.h"
#include "backend/WorkerPool.h"

namespace backend {

// Takes the server's connections and reads each request whole on a thread of its own, which waits for them all at
// once, before a worker answers it: a client who connects and sends nothing, or sends slowly, holds no worker. One
// address holds only a few connections at once, and a stop closes every connection that is still arriving.
class Gate {
 public:
  // Answers one request and leaves the connection to the gate.
  using Answer = std::function<void(httplib::Stream&)>;

  static constexpr int kMostConnectionsPerAddress = 32;

  // Throws std::runtime_error when the address cannot be had.
  Gate(const std::string& host, int port, size_t mostBodyBytes, Answer answer);
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;
  ~Gate();

  int port() const { return port_; }

 private:
  // The address that a connection comes from. Hosts on IPv6 have a whole network each, so they are known by its
  // first 64 bits.
  using Address = std::array<unsigned char, 16>;
  using Clock = IncomingRequest::Clock;

  struct Arriving {
    IncomingRequest request;
    Address address;
    bool watched = false;  // Whether the gate waits for it to be readable.
  };

  void Run();
  // Milliseconds until the gate has something to do of its own accord; -1 when it has nothing.
  int Patience(Clock::time_point now) const;
  void PauseAccepting(bool pause, Clock::time_point now);
  void AcceptAll(Clock::time_point now);
  void Take(int socket, const Address& address, Clock::time_point now);
  // Reads what has come and hands the request on once it is whole. False once the connection is dealt with.
  bool ReadFrom(int socket, Arriving& arriving, Clock::time_point now);
  void CutOffLate(Clock::time_point now);
  void HandOver(int socket, Arriving& arriving);
  // Closes a connection and lets its address have another.
  void Close(int socket, const Address& address);

  const size_t mostBodyBytes_;
  const Answer answer_;
  int listener_ = -1;
  int port_ = 0;
  int epoll_ = -1;
  // Readable from the stop on, so that every wait ends.
  int stopped_ = -1;
  std::unordered_map<int, Arriving> arriving_;
  bool acceptPaused_ = false;
  Clock::time_point acceptResumes_{};
  Clock::time_point nextSweep_{};
  std::mutex mutex_;
  std::map<Address, int> connections_;
  WorkerPool workers_;
  std::thread thread_;
};

}  // namespace backend

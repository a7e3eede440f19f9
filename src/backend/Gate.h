#pragma once

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backend/IncomingRequest.h"
#include "backend/RefusalLog.h"
#include "backend/WorkerPool.h"

namespace backend {

// Takes the server's connections and reads each request whole on a thread of its own, which waits for them all at
// once, before a worker answers it: a client who connects and sends nothing, or sends slowly, holds no worker. One
// address holds only a few connections at once, unless it is a proxy that the operator trusts, and the bodies held at
// once have a limit, beyond which the server says it is busy. The connections held at once leave a few of the files
// that the process may open to the database: beyond that, the one that has been quiet longest is let go for each that
// comes, so that a crowd of silent connections from many addresses delays nobody who speaks. A stop closes every
// connection that is still arriving and lets go of every request that waits for a worker.
class Gate {
 public:
  using Clock = IncomingRequest::Clock;
  // The address that a connection comes from, IPv4 as IPv6 writes it.
  using Address = std::array<unsigned char, 16>;
  // Addresses whose first bits are those of one.
  struct Network {
    Address address{};
    int bits = 0;
  };
  // Answers one request and leaves the connection to the gate. The stream tells the client's address, as the
  // forwarding of a trusted proxy gives it.
  using Answer = std::function<void(httplib::Stream&)>;

  struct Options {
    std::string host;
    int port = 0;
    IncomingRequest::BodyLimit mostBodyBytes = nullptr;
    std::vector<Network> trustedProxies;
    // The time by which requests are cut off.
    std::function<Clock::time_point()> clock = Clock::now;
  };

  static constexpr int kMostConnectionsPerAddress = 32;
  static constexpr size_t kWorkers = 16;
  static constexpr size_t kMostWaiting = 256;
  static constexpr size_t kMostLargeAtOnce = 4;
  // Bodies up to this size are always taken, so that sign-ins go on whatever large ones are held.
  static constexpr size_t kSmallBodyBytes = 4 * 1024;
  // Bodies above this size, far beyond an honest save, are answered a few at a time.
  static constexpr size_t kHeavyBodyBytes = 64 * 1024;
  static constexpr size_t kMostBodyBytesHeld = 24 << 20;
  // Files that connections leave to the database and the gate's own, out of those that the process may open.
  static constexpr size_t kSpareFiles = 64;

  // "10.0.0.0/8", "192.168.1.7", "2001:db8::/32"; empty when the text is no such thing.
  static std::optional<Network> ParseNetwork(std::string_view text);

  // Throws std::runtime_error when the address cannot be had.
  Gate(Options options, RefusalLog& refusals, Answer answer);
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;
  ~Gate();

  int port() const { return port_; }

 private:
  struct Arriving {
    IncomingRequest request;
    Address host;  // As connections are counted: an IPv6 host by its network's first 64 bits.
    bool trusted = false;
    bool watched = false;                // Whether the gate waits for it to be readable.
    size_t held = 0;                     // Body bytes that it counts against the limit.
    std::list<int>::iterator inQuiet{};  // Its place among the watched, once it is watched.
  };
  using ArrivingMap = std::unordered_map<int, Arriving>;

  void Run();
  // Milliseconds until the gate has something to do of its own accord; -1 when it has nothing.
  int Patience(Clock::time_point now) const;
  void PauseAccepting(bool pause, Clock::time_point now);
  void AcceptAll(Clock::time_point now);
  void Take(int socket, const Address& address, Clock::time_point now);
  // Waits for more of a request that has not come whole at once.
  void Watch(int socket, Arriving arriving);
  void Forget(ArrivingMap::iterator arriving);
  // Lets go of the watched connection that has been quiet longest, with a word if it had begun a request. False when
  // none is watched.
  bool ShedQuietest(Clock::time_point now);
  // Reads what has come and hands the request on once it is whole. False once the connection is dealt with.
  bool ReadFrom(int socket, Arriving& arriving, Clock::time_point now);
  bool ReadSome(int socket, Arriving& arriving, Clock::time_point now);
  void CutOffLate(Clock::time_point now);
  void HandOver(int socket, Arriving& arriving, Clock::time_point now);
  // Tells the client why, notes it, and closes the connection.
  void Refuse(int socket, const Arriving& arriving, std::string_view status, RefusalLog::Reason reason,
              Clock::time_point now);
  // Closes a connection and lets its address have another.
  void Close(int socket, const Address& host, size_t held);
  // Gives memory that large requests left back to the system: now and then while they come, and once they stop.
  void Trim(bool idle);
  // Tells the operator what has been refused, and trims.
  void Idle();

  const Options options_;
  RefusalLog& refusals_;
  const Answer answer_;
  int listener_ = -1;
  int port_ = 0;
  int epoll_ = -1;
  // Readable from the stop on, so that every wait ends.
  int stopped_ = -1;
  // Set as the stop begins, so that the gate and the workers leave what they do at the next step.
  std::atomic<bool> stopping_ = false;
  ArrivingMap arriving_;
  // The watched connections, the one that has been quiet longest first.
  std::list<int> quiet_;
  // How many connections may be open at once, those that workers answer included.
  size_t mostConnections_ = 0;
  bool acceptPaused_ = false;
  Clock::time_point acceptResumes_{};
  Clock::time_point nextSweep_{};
  std::mutex mutex_;
  std::map<Address, int> connections_;
  size_t open_ = 0;  // Connections open, of all addresses.
  std::atomic<size_t> bodyBytesHeld_ = 0;
  std::atomic<bool> untrimmed_ = false;
  std::atomic<int64_t> lastTrim_ = 0;  // On the machine's steady clock.
  WorkerPool workers_;
  std::thread thread_;
};

}  // namespace backend

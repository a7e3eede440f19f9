#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The HTTP client. Requests run side by side without blocking, and each callback runs exactly once, from Poll. For
// the frame thread only.
namespace engine::Http {

struct Response {
  int status = 0;
  std::string body;
};

// Gets nothing when no whole answer came: no connection, a time-out or a reply above kMaxReplyBytes. The time-out
// counts on the frame clock, and in real time as well while the frames stand still.
using Callback = std::function<void(std::optional<Response>)>;

inline constexpr size_t kMaxReplyBytes = 32 << 20;
inline constexpr std::chrono::milliseconds kTimeout{30'000};

void Post(const std::string& url, std::string_view contentType, std::string body, Callback callback,
          std::chrono::milliseconds timeout = kTimeout);
void Get(const std::string& url, Callback callback, std::chrono::milliseconds timeout = kTimeout);

// Moves the requests on and calls back those that have ended.
void Poll();
// Whether any callback is still to run.
bool Busy();
// How many callbacks are still to run.
size_t UnderWay();
// Blocks until every callback has run, also those of requests that the callbacks make.
void WaitUntilIdle();

}  // namespace engine::Http

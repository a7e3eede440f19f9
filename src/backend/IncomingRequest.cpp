#include "backend/IncomingRequest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace backend {
namespace {

// A head ends with its first empty line.
constexpr std::string_view kHeadEnd = "\n\r\n";

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

}  // namespace

IncomingRequest::IncomingRequest(Clock::time_point taken, size_t mostBodyBytes)
    : taken_(taken), mostBodyBytes_(mostBodyBytes) {}

size_t IncomingRequest::Wanted() const {
  if (!headBytes_) return kMostHeadBytes + 1 - std::min(bytes_.size(), kMostHeadBytes);
  return *headBytes_ + bodyBytes_ - std::min(bytes_.size(), *headBytes_ + bodyBytes_);
}

void IncomingRequest::Take(std::string_view bytes, Clock::time_point now) {
  const size_t searchFrom = bytes_.size() < kHeadEnd.size() ? 0 : bytes_.size() - kHeadEnd.size() + 1;
  bytes_ += bytes;
  lastArrived_ = now;
  if (headBytes_) return;
  const size_t end = bytes_.find(kHeadEnd, searchFrom);
  if (end == std::string::npos) return;
  headBytes_ = end + kHeadEnd.size();
  const Announced announced = Announcement(std::string_view(bytes_).substr(0, *headBytes_), mostBodyBytes_);
  bodyBytes_ = announced.body.value_or(0);
  awaitsGoAhead_ = announced.awaitsGoAhead && announced.body && bytes_.size() == *headBytes_;
  headArrived_ = now;
}

bool IncomingRequest::AwaitsGoAhead() { return std::exchange(awaitsGoAhead_, false); }

IncomingRequest::State IncomingRequest::At(Clock::time_point now) const {
  if (!headBytes_) {
    if (bytes_.size() > kMostHeadBytes) return State::HeadTooLarge;
    return now >= taken_ + kHeadAllowance ? State::TooSlow : State::Arriving;
  }
  if (*headBytes_ > kMostHeadBytes) return State::HeadTooLarge;
  const size_t received = bytes_.size() - *headBytes_;
  if (received >= bodyBytes_) return State::Whole;
  const auto earned = std::chrono::milliseconds(received * 1000 / kLeastBodyBytesPerSecond);
  const bool late = now >= headArrived_ + kBodyGrace + earned || now >= lastArrived_ + kBodyGrace;
  return late ? State::TooSlow : State::Arriving;
}

// Only a plain body of a declared length within the limit is waited for: the server refuses every other kind unread.
IncomingRequest::Announced IncomingRequest::Announcement(std::string_view head, size_t mostBodyBytes) {
  std::optional<size_t> length;
  bool awaitsGoAhead = false;
  for (size_t start = head.find('\n') + 1; start < head.size();) {
    const size_t end = std::min(head.find('\n', start), head.size());
    const std::string_view line = head.substr(start, end - start);
    start = end + 1;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameName(name, "Transfer-Encoding")) return {};
    if (SameName(name, "Expect")) awaitsGoAhead = SameName(value, "100-continue");
    if (!SameName(name, "Content-Length") || length) continue;
    size_t declared = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), declared);
    if (error != std::errc() || rest != value.data() + value.size() || declared > mostBodyBytes) return {};
    length = declared;
  }
  return {length, awaitsGoAhead};
}

}  // namespace backend

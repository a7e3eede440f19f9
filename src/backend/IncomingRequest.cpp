/*
 * Gathers the bytes of one HTTP request and tells, from them and the time alone, whether to wait
 * on, answer or refuse. Take appends bytes and, once it finds the end of the head, has
 * Announcement read it a single time for the body's length or a refusal. At holds those results
 * against the clock and changes nothing, so it may be asked at any moment, and Wanted bounds the
 * next read by the same numbers. TakeBytes has to come last: it gives the bytes away while the
 * head's length stays set, and At would then subtract that length from nothing.
 */
#include "backend/IncomingRequest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace backend {
namespace {

// A head ends with its first empty line, and a line may end with LF alone.
constexpr std::string_view kHeadEnds[] = {"\n\r\n", "\n\n"};
// More digits than this are more bytes than any limit.
constexpr size_t kMostLengthDigits = 18;

// The bytes are taken as unsigned because std::tolower is undefined for the negative values that a
// signed char gives above 127.
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  // Text of nothing but blanks must end here, since substr throws when it starts at npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// Calls `line` with each line of a head, without its line end; the empty line that ends the head is not one.
template <class Line>
void EachLine(std::string_view head, Line line) {
  for (size_t start = 0; start < head.size();) {
    // A last line without LF runs to the end of the head: find gives npos, which the minimum turns
    // into the size.
    const size_t end = std::min(head.find('\n', start), head.size());
    std::string_view text = head.substr(start, end - start);
    if (text.ends_with('\r')) text.remove_suffix(1);
    start = end + 1;
    if (!text.empty()) line(text);
  }
}

// The path of the request line, without its query.
std::string_view TargetOf(std::string_view head) {
  const std::string_view requestLine = head.substr(0, head.find('\n'));
  const size_t start = requestLine.find(' ');
  if (start == std::string_view::npos) return {};
  // "POST /a/login?x=1 HTTP/1.1" gives "/a/login". Without a second space the length is cut to
  // what is left of the line.
  const std::string_view target = requestLine.substr(start + 1, requestLine.find(' ', start + 1) - start - 1);
  return target.substr(0, target.find('?'));
}

std::optional<size_t> Digits(std::string_view value) {
  if (value.empty() || !std::ranges::all_of(value, [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return std::nullopt;
  }
  size_t length = 0;
  // Eighteen digits fit in 64 bits, so this cannot overflow; a longer value counts as SIZE_MAX,
  // even when it is padded with zeros.
  std::from_chars(value.data(), value.data() + std::min(value.size(), kMostLengthDigits), length);
  return value.size() > kMostLengthDigits ? SIZE_MAX : length;
}

}  // namespace

IncomingRequest::IncomingRequest(Clock::time_point taken, BodyLimit mostBodyBytes)
    : taken_(taken), mostBodyBytes_(mostBodyBytes) {}

size_t IncomingRequest::Wanted() const {
  // One byte more than the limit is wanted, so that a long head shows itself: with 65536 bytes and
  // no end found, one more makes At say HeadTooLarge.
  if (!headBytes_) return kMostHeadBytes + 1 - std::min(bytes_.size(), kMostHeadBytes);
  return *headBytes_ + bodyBytes_ - std::min(bytes_.size(), *headBytes_ + bodyBytes_);
}

void IncomingRequest::Take(std::string_view bytes, Clock::time_point now) {
  // The longest head end has three bytes, of which two may have come earlier, so the search goes
  // back by two and never over the whole head again.
  const size_t searchFrom = bytes_.size() < 2 ? 0 : bytes_.size() - 2;
  bytes_ += bytes;
  lastArrived_ = now;
  if (headBytes_) return;
  size_t headBytes = std::string::npos;
  for (const std::string_view end : kHeadEnds) {
    const size_t found = bytes_.find(end, searchFrom);
    // The earliest end wins, whichever kind it is, because the body may hold the other one.
    if (found != std::string::npos) headBytes = std::min(headBytes, found + end.size());
  }
  if (headBytes == std::string::npos) return;
  headBytes_ = headBytes;
  Announced announced = Announcement(std::string_view(bytes_).substr(0, headBytes), mostBodyBytes_);
  refusal_ = announced.refusal;
  bodyBytes_ = refusal_ ? 0 : announced.body.value_or(0);
  // A client that has already sent part of its body is not waiting to be told to.
  awaitsGoAhead_ = announced.awaitsGoAhead && bodyBytes_ > 0 && bytes_.size() == headBytes;
  forwardedFor_ = std::move(announced.forwardedFor);
  headArrived_ = now;
  if (!refusal_) bytes_.reserve(headBytes + bodyBytes_);
}

bool IncomingRequest::AwaitsGoAhead() { return std::exchange(awaitsGoAhead_, false); }

IncomingRequest::State IncomingRequest::At(Clock::time_point now) const {
  if (!headBytes_) {
    if (bytes_.size() > kMostHeadBytes) return State::HeadTooLarge;
    return now >= taken_ + kHeadAllowance ? State::TooSlow : State::Arriving;
  }
  // One piece can bring the end of a head that is already over the limit, so the size is checked
  // here too.
  if (*headBytes_ > kMostHeadBytes) return State::HeadTooLarge;
  if (refusal_) return *refusal_;
  const size_t received = bytes_.size() - *headBytes_;
  if (received >= bodyBytes_) return State::Whole;
  // 1000 bytes earn 2 seconds, which allows 7 from the head's arrival; from 27500 bytes on the
  // whole time of 60 seconds is the limit.
  const auto earned = std::chrono::milliseconds(received * 1000 / kLeastBodyBytesPerSecond);
  const auto allowed = std::min<Clock::duration>(kBodyGrace + earned, kMostBodyTime);
  const bool late = now >= headArrived_ + allowed || now >= lastArrived_ + kBodyGrace;
  return late ? State::TooSlow : State::Arriving;
}

std::string IncomingRequest::TakeBytes() {
  if (!headBytes_) return std::move(bytes_);
  std::string request;
  // The extra eighth is room for the CR that each line ended by LF alone gains.
  request.reserve(bytes_.size() + bytes_.size() / 8);
  EachLine(std::string_view(bytes_).substr(0, *headBytes_), [&](std::string_view line) {
    if (SameName(line.substr(0, line.find(':')), "Expect")) return;
    request.append(line).append("\r\n");
  });
  // What came after the body is no part of the request.
  request.append("\r\n").append(std::string_view(bytes_).substr(*headBytes_, bodyBytes_));
  bytes_ = {};
  return request;
}

// Only a plain body of a declared length within the limit is waited for: the server refuses every other kind unread.
IncomingRequest::Announced IncomingRequest::Announcement(std::string_view head, BodyLimit mostBodyBytes) {
  Announced announced;
  bool chunked = false;
  bool first = true;
  EachLine(head, [&](std::string_view line) {
    // The request line is skipped, as a colon in its target would make it look like a header.
    if (std::exchange(first, false)) return;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameName(name, "Transfer-Encoding")) chunked = true;
    if (SameName(name, "Expect")) announced.awaitsGoAhead = SameName(value, "100-continue");
    if (SameName(name, "X-Forwarded-For")) {
      // "a, b" gives "b". Without a comma, npos + 1 is 0 and the whole value is taken; a later
      // header replaces an earlier one.
      announced.forwardedFor = std::string(Trimmed(value.substr(value.rfind(',') + 1)));
    }
    if (!SameName(name, "Content-Length")) return;
    const std::optional<size_t> length = Digits(value);
    // A repeated length is accepted when it is the same, and once two differ the refusal stays.
    if (!length || (announced.body && announced.body != length)) announced.refusal = State::Malformed;
    announced.body = length;
  });
  if (chunked) return {.forwardedFor = std::move(announced.forwardedFor)};
  if (!announced.refusal && announced.body && *announced.body > mostBodyBytes(TargetOf(head))) {
    announced.refusal = State::BodyTooLarge;
  }
  return announced;
}

}  // namespace backend

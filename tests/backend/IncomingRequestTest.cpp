/*
 * Feeds bytes and made-up times to an IncomingRequest and checks the state that it reports. No
 * sockets or real clock are involved: Take gets the arrival time with the bytes, and At judges the
 * request for whatever time it is asked about. The tests cover framing, the time limits, and the
 * bytes that are handed on once the request is whole.
 */
#include "backend/IncomingRequest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace backend;
using namespace std::chrono_literals;
using State = IncomingRequest::State;

// The two limits differ so that a length of 1001 shows which of them was applied: too large for a
// login, still arriving for a save.
constexpr size_t kMostBody = 1000;
constexpr size_t kMostSave = 100'000;
const IncomingRequest::Clock::time_point kTaken{};

// Saves may be larger than anything else.
size_t MostBody(std::string_view target) { return target == "/save" ? kMostSave : kMostBody; }

// Every piece arrives at the same instant, so slowness cannot affect the state.
State Arrived(const std::string& bytes, size_t piece) {
  IncomingRequest request(kTaken, MostBody);
  for (size_t at = 0; at < bytes.size(); at += piece) request.Take(std::string_view(bytes).substr(at, piece), kTaken);
  return request.At(kTaken);
}

TEST(IncomingRequest, IsWholeOnceItsHeadAndTheBodyItWaitsForHaveCome) {
  const std::string start = "POST /Wrenfield/login HTTP/1.1\r\nHost: x\r\n";
  // Repeated lengths pass if they agree, and 2 beside 9 is malformed. A number of 23 digits counts
  // as too large, not as malformed, so it must not overflow on the way.
  const std::pair<std::string, State> kCases[] = {
      {start + "Content-Length: 2\r\n\r\n{}", State::Whole},
      {start + "content-length:  2 \r\n\r\n{", State::Arriving},
      {start + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", State::Whole},
      {"POST /login HTTP/1.1\nHost: x\nContent-Length: 2\n\n{}", State::Whole},
      {start + "Content-Length: 2\r\n", State::Arriving},
      {start + "\r\n", State::Whole},
      // Bodies that are refused unread are not waited for.
      {start + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n", State::Whole},
      // The limit is the path's.
      {start + "Content-Length: 1001\r\n\r\n", State::BodyTooLarge},
      {"POST /save HTTP/1.1\r\nContent-Length: 1001\r\n\r\n", State::Arriving},
      {"POST /save?x HTTP/1.1\r\nContent-Length: 100001\r\n\r\n", State::BodyTooLarge},
      {start + "Content-Length: 99999999999999999999999\r\n\r\n", State::BodyTooLarge},
      {start + "Content-Length: 2x\r\n\r\n", State::Malformed},
      {start + "Content-Length: -1\r\n\r\n", State::Malformed},
      {start + "Content-Length: +2\r\n\r\n{}", State::Malformed},
      {start + "Content-Length: \r\n\r\n", State::Malformed},
      {start + "Content-Length: 2\r\nContent-Length: 9\r\n\r\n{}", State::Malformed},
      {start + std::string(IncomingRequest::kMostHeadBytes, 'x'), State::HeadTooLarge},
      {start + std::string(IncomingRequest::kMostHeadBytes, 'x') + "\r\n\r\n", State::HeadTooLarge},
  };
  for (const auto& [bytes, state] : kCases) {
    // Pieces of 1 and 7 bytes split names, numbers and line ends, and the state must not depend on
    // where the cuts fall.
    for (const size_t piece : {size_t{1}, size_t{7}, bytes.size()}) {
      // A case must be no shorter than start, or substr throws while the failure is being told.
      EXPECT_EQ(Arrived(bytes, piece), state) << bytes.substr(start.size(), 60) << " in pieces of " << piece;
    }
  }
}

TEST(IncomingRequest, GivesTheHeadAFixedTimeAndTheBodyMoreForWhatHasCome) {
  IncomingRequest head(kTaken, MostBody);
  head.Take("POST / HTTP/1.1\r\n", kTaken + 4s);
  EXPECT_EQ(head.At(kTaken + IncomingRequest::kHeadAllowance - 1ms), State::Arriving);
  EXPECT_EQ(head.At(kTaken + IncomingRequest::kHeadAllowance), State::TooSlow);

  IncomingRequest body(kTaken, MostBody);
  const auto headCame = kTaken + 1s;
  body.Take("POST / HTTP/1.1\r\nContent-Length: 1000\r\n\r\n", headCame);
  EXPECT_EQ(body.At(headCame + IncomingRequest::kBodyGrace - 1ms), State::Arriving);
  EXPECT_EQ(body.At(headCame + IncomingRequest::kBodyGrace), State::TooSlow);
  // The request was too slow when asked a moment ago, yet these bytes still count: At settles
  // nothing. They are one second's worth, so the deadline moves from the grace to the grace and 1
  // s.
  body.Take(std::string(IncomingRequest::kLeastBodyBytesPerSecond, 'x'), headCame + 5s);
  EXPECT_EQ(body.At(headCame + IncomingRequest::kBodyGrace + 999ms), State::Arriving);
  EXPECT_EQ(body.At(headCame + IncomingRequest::kBodyGrace + 1s), State::TooSlow);
  EXPECT_EQ(body.Wanted(), 500);
  body.Take(std::string(500, 'x'), headCame + 6s);
  // A whole request is never too slow, however late it is asked.
  EXPECT_EQ(body.At(headCame + 1h), State::Whole);

  // However fast a start, a body has a whole time that no rate extends.
  IncomingRequest crawl(kTaken, MostBody);
  // 100 bytes are left to come, at one byte every 4 s, so the time limit is reached long before
  // the body is whole.
  crawl.Take("POST /save HTTP/1.1\r\nContent-Length: 100000\r\n\r\n" + std::string(kMostSave - 100, 'x'), headCame);
  for (auto at = headCame; at < headCame + IncomingRequest::kMostBodyTime; at += 4s) {
    EXPECT_EQ(crawl.At(at), State::Arriving);
    crawl.Take("x", at);
  }
  EXPECT_EQ(crawl.At(headCame + IncomingRequest::kMostBodyTime), State::TooSlow);

  // Time earned for what has come does not cover a pause.
  IncomingRequest stalled(kTaken, MostBody);
  stalled.Take("POST / HTTP/1.1\r\nContent-Length: 1000\r\n\r\n" + std::string(999, 'x'), headCame);
  EXPECT_EQ(stalled.At(headCame + IncomingRequest::kBodyGrace - 1ms), State::Arriving);
  EXPECT_EQ(stalled.At(headCame + IncomingRequest::kBodyGrace), State::TooSlow);
}

}  // namespace

namespace {

TEST(IncomingRequest, HandsOnItsHeadInCrlfWithoutTheExpectationAndWithTheLastForwardedHop) {
  IncomingRequest request(kTaken, MostBody);
  request.Take(
      "POST /login HTTP/1.1\nExpect: 100-continue\nX-Forwarded-For: 10.0.0.1, 192.0.2.7 \n"
      "x-forwarded-for: 203.0.113.9\nContent-Length: 2\n\n",
      kTaken);
  EXPECT_TRUE(request.AwaitsGoAhead());
  // Asking uses the answer up, so the go-ahead is sent once.
  EXPECT_FALSE(request.AwaitsGoAhead());
  EXPECT_EQ(request.ForwardedFor(), "203.0.113.9");
  // Only the two bytes of the announced length belong to this request. What follows them must not
  // appear in TakeBytes.
  request.Take("{}POST /next HTTP/1.1", kTaken);
  ASSERT_EQ(request.At(kTaken), State::Whole);
  EXPECT_EQ(request.TakeBytes(),
            "POST /login HTTP/1.1\r\nX-Forwarded-For: 10.0.0.1, 192.0.2.7 \r\nx-forwarded-for: 203.0.113.9\r\n"
            "Content-Length: 2\r\n\r\n{}");
}

}  // namespace

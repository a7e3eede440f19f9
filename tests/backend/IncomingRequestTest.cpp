#include "backend/IncomingRequest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace backend;
using namespace std::chrono_literals;
using State = IncomingRequest::State;

constexpr size_t kMostBody = 1000;
const IncomingRequest::Clock::time_point kTaken{};

State Arrived(const std::string& bytes, size_t piece) {
  IncomingRequest request(kTaken, kMostBody);
  for (size_t at = 0; at < bytes.size(); at += piece) request.Take(std::string_view(bytes).substr(at, piece), kTaken);
  return request.At(kTaken);
}

TEST(IncomingRequest, IsWholeOnceItsHeadAndTheBodyItWaitsForHaveCome) {
  const std::string start = "POST /Wrenfield/login HTTP/1.1\r\nHost: x\r\n";
  const std::pair<std::string, State> kCases[] = {
      {start + "Content-Length: 2\r\n\r\n{}", State::Whole},
      {start + "content-length:  2 \r\n\r\n{", State::Arriving},
      {start + "Content-Length: 2\r\nContent-Length: 9\r\n\r\n{}", State::Whole},
      {start + "Content-Length: 2\r\n", State::Arriving},
      {start + "\r\n", State::Whole},
      // Bodies that are refused unread are not waited for.
      {start + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n", State::Whole},
      {start + "Content-Length: 1001\r\n\r\n", State::Whole},
      {start + "Content-Length: 2x\r\n\r\n", State::Whole},
      {start + "Content-Length: -1\r\n\r\n", State::Whole},
      {start + std::string(IncomingRequest::kMostHeadBytes, 'x'), State::HeadTooLarge},
      {start + std::string(IncomingRequest::kMostHeadBytes, 'x') + "\r\n\r\n", State::HeadTooLarge},
  };
  for (const auto& [bytes, state] : kCases) {
    for (const size_t piece : {size_t{1}, size_t{7}, bytes.size()}) {
      EXPECT_EQ(Arrived(bytes, piece), state) << bytes.substr(start.size(), 60) << " in pieces of " << piece;
    }
  }
}

TEST(IncomingRequest, GivesTheHeadAFixedTimeAndTheBodyMoreForWhatHasCome) {
  IncomingRequest head(kTaken, kMostBody);
  head.Take("POST / HTTP/1.1\r\n", kTaken + 4s);
  EXPECT_EQ(head.At(kTaken + IncomingRequest::kHeadAllowance - 1ms), State::Arriving);
  EXPECT_EQ(head.At(kTaken + IncomingRequest::kHeadAllowance), State::TooSlow);

  IncomingRequest body(kTaken, kMostBody);
  const auto headCame = kTaken + 1s;
  body.Take("POST / HTTP/1.1\r\nContent-Length: 1000\r\n\r\n", headCame);
  EXPECT_EQ(body.At(headCame + IncomingRequest::kBodyGrace - 1ms), State::Arriving);
  EXPECT_EQ(body.At(headCame + IncomingRequest::kBodyGrace), State::TooSlow);
  body.Take(std::string(IncomingRequest::kLeastBodyBytesPerSecond, 'x'), headCame + 5s);
  EXPECT_EQ(body.At(headCame + IncomingRequest::kBodyGrace + 999ms), State::Arriving);
  EXPECT_EQ(body.At(headCame + IncomingRequest::kBodyGrace + 1s), State::TooSlow);
  EXPECT_EQ(body.Wanted(), 500);
  body.Take(std::string(500, 'x'), headCame + 6s);
  EXPECT_EQ(body.At(headCame + 1h), State::Whole);

  // Time earned for what has come does not cover a pause.
  IncomingRequest stalled(kTaken, kMostBody);
  stalled.Take("POST / HTTP/1.1\r\nContent-Length: 1000\r\n\r\n" + std::string(999, 'x'), headCame);
  EXPECT_EQ(stalled.At(headCame + IncomingRequest::kBodyGrace - 1ms), State::Arriving);
  EXPECT_EQ(stalled.At(headCame + IncomingRequest::kBodyGrace), State::TooSlow);
}

}  // namespace

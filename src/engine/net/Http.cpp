/*
 * Runs all requests on one curl multi handle. Post and Get enter a Transfer, which owns the easy
 * handle, the buffers and the callback. Poll lets curl move the data, finishes the transfers that
 * curl reports as done, and then those past their deadline. Finish takes a transfer out of the map
 * before its callback runs, so the callback may start requests of its own.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Time.h"

namespace engine::Http {
namespace {

constexpr long kConnectMilliseconds = 10'000;
constexpr int kLongestWaitMilliseconds = 100;

struct Release {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct Transfer {
  Callback callback;
  // On the frame clock. curl keeps the same time-out in real time, for when the frames stand still.
  double deadline = 0;
  std::string request;
  std::string reply;
  std::unique_ptr<curl_slist, Release> headers;
  // Last, so that it is destroyed first, before the headers and the body that curl points into.
  std::unique_ptr<CURL, Release> easy;

  // Appending to an empty list gives a new head, so ownership is let go for the call and taken
  // back from its result. curl copies the string.
  void AddHeader(const std::string& header) { headers.reset(curl_slist_append(headers.release(), header.c_str())); }
};

// Taking less than was offered makes curl give the transfer up.
size_t Receive(char* data, size_t, size_t size, void* transfer) {
  std::string& reply = static_cast<Transfer*>(transfer)->reply;
  // A reply of exactly kMaxReplyBytes still passes.
  if (reply.size() + size > kMaxReplyBytes) return 0;
  reply.append(data, size);
  return size;
}

// Has curl take the address apart instead of searching its text, so a loopback name in the path
// does not count. An address that cannot be parsed is not loopback.
bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
      curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  const std::string host = text;
  curl_free(text);
  return host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

// The requests under way. Those left at the end of the run are dropped.
class Client {
 public:
  ~Client() {
    // Each handle leaves the multi handle before it is cleaned up, and the multi handle goes last.
    // No callback runs here.
    for (const auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
  }

  // The transfer starts at the next poll, so the caller may still add to it.
  Transfer& Add(const std::string& url, Callback callback, std::chrono::milliseconds timeout) {
    // curl is set up by the first request. Poll and WaitForTraffic need multi_, and their callers
    // check Busy first.
    if (!multi_) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi_ = curl_multi_init();
    }
    CURL* easy = curl_easy_init();
    Transfer& transfer = transfers_[easy];
    transfer.easy.reset(easy);
    transfer.callback = std::move(callback);
    transfer.deadline = Time::Now() + std::chrono::duration<double>(timeout).count();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectMilliseconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    if (IsLoopback(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_multi_add_handle(multi_, easy);
    return transfer;
  }

  void Poll() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      // Both values are read before Finish removes the handle, which makes the message invalid.
      if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result == CURLE_OK);
    }
    // Comes after curl's own results, so an answer that arrived in this poll counts even when its
    // deadline has passed.
    GiveUpLate();
  }

  void WaitForTraffic() { curl_multi_poll(multi_, nullptr, 0, kLongestWaitMilliseconds, nullptr); }
  bool Busy() const { return !transfers_.empty(); }
  size_t Count() const { return transfers_.size(); }

 private:
  // A callback may start new requests, so those that are over their time are picked out first.
  void GiveUpLate() {
    std::vector<CURL*> late;
    for (const auto& [easy, transfer] : transfers_) {
      if (Time::Now() >= transfer.deadline) late.push_back(easy);
    }
    for (CURL* easy : late) {
      // An earlier callback may itself have called Poll or WaitUntilIdle and so finished this one.
      if (transfers_.contains(easy)) Finish(easy, false);
    }
  }

  void Finish(CURL* easy, bool answered) {
    curl_multi_remove_handle(multi_, easy);
    // The extracted entry keeps the transfer alive until the end of this function, so the easy
    // handle can still be asked for its status and is cleaned up after the callback.
    const auto entry = transfers_.extract(easy);
    Transfer& transfer = entry.mapped();
    std::optional<Response> response;
    // Any complete reply is an answer, whatever its status: a 404 reaches the callback as a
    // Response, not as nothing.
    if (answered) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      response = Response{static_cast<int>(status), std::move(transfer.reply)};
    }
    if (transfer.callback) transfer.callback(std::move(response));
  }

  CURLM* multi_ = nullptr;
  // curl holds the address of each Transfer, and a map leaves its entries in place while others
  // come and go.
  std::map<CURL*, Transfer> transfers_;
};

Client client;

}  // namespace

void Post(const std::string& url, std::string_view contentType, std::string body, Callback callback,
          std::chrono::milliseconds timeout) {
  Transfer& transfer = client.Add(url, std::move(callback), timeout);
  // curl does not copy the body given as POSTFIELDS, so it must rest in the transfer before its
  // address is taken. The size is given as well, so the body may contain zero bytes.
  transfer.request = std::move(body);
  transfer.AddHeader("Content-Type: " + std::string(contentType));
  transfer.AddHeader("Expect:");  // Saves a round trip before a large body.
  CURL* easy = transfer.easy.get();
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.request.size()));
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.request.data());
}

void Get(const std::string& url, Callback callback, std::chrono::milliseconds timeout) {
  client.Add(url, std::move(callback), timeout);
}

void Poll() {
  if (client.Busy()) client.Poll();
}

bool Busy() { return client.Busy(); }
size_t UnderWay() { return client.Count(); }

void WaitUntilIdle() {
  // Polls before the first wait, and again after each one. Requests made by a callback keep Busy
  // true, so the loop takes them in.
  for (Poll(); Busy(); Poll()) client.WaitForTraffic();
}

}  // namespace engine::Http

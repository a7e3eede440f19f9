#include "backend/Protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "backend/Input.h"

namespace backend {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

enum NameResult { kNameInvalid = 0, kNameAccepted = 1, kNameTaken = 2 };

// Thrown to answer with an error.
struct Refusal {
  int status;
  std::string reason;
};

// One request under way. Asking for a field that is missing or of another type refuses it.
struct Call {
  const Json& request;
  Store& store;
  int64_t now;
  int uid = 0;  // Set once the token has been checked.

  const Json& Field(const char* key, bool (Json::*hasType)() const noexcept) const {
    const auto found = request.find(key);
    if (found == request.end() || !((*found).*hasType)()) {
      throw Refusal{kBadRequest, fmt::format("{} is missing or of the wrong type", key)};
    }
    return *found;
  }

  std::string_view Text(const char* key) const { return Field(key, &Json::is_string).get_ref<const std::string&>(); }

  int Int(const char* key) const {
    const auto value = Field(key, &Json::is_number_integer).get<double>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      throw Refusal{kBadRequest, fmt::format("{} is out of range", key)};
    }
    return static_cast<int>(value);
  }
};

std::string Write(int status, const Json& fields) {
  Json reply = {{"status_code", status}};
  reply.update(fields);
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Ok(const Json& fields = Json::object()) { return Write(kOk, fields); }

// What is stored as JSON goes out as it is, without being parsed again.
std::string OkWithData(std::string_view json) { return fmt::format(R"({{"status_code":{},"data":{}}})", kOk, json); }

std::string Login(const Call& call) {
  if (call.Text("device_id").empty()) throw Refusal{kBadRequest, "device_id is empty"};
  const auto session = call.store.LogIn(call.Text("device_id"), call.Text("auth_id"));
  return Ok({{"timeStamp", call.now}, {"token", session.token}, {"uid", session.uid}});
}

std::string Resume(const Call& call) { return Ok({{"timeStamp", call.now}}); }

std::string GetSpecVersion(const Call& call) {
  const Json version = {{"spec_key", "balance"}, {"version", call.store.BalanceVersion()}};
  return Ok({{"spec_version", Json::array({version})}});
}

std::string GetSpec(const Call& call) {
  const auto balance = call.store.Balance();
  if (!balance) throw Refusal{kNotFound, "no balance data is published"};
  return OkWithData(*balance);
}

std::string GetUserData(const Call& call) {
  const auto save = call.store.Save(call.uid);
  return save ? OkWithData(*save) : Ok();
}

std::string SetUserData(const Call& call) {
  call.store.SetSave(call.uid, call.Field("data", &Json::is_object).dump());
  return Ok();
}

template <bool (Store::*accepts)(int, std::string_view)>
std::string OfferName(const Call& call) {
  const std::string_view nickname = Trimmed(call.Text("nickname"));
  NameResult result = kNameInvalid;
  if (IsValidNickname(nickname)) result = (call.store.*accepts)(call.uid, nickname) ? kNameAccepted : kNameTaken;
  return Ok({{"result", result}, {"nickname", nickname}});
}

std::string GetName(const Call& call) {
  const auto nickname = call.store.Nickname(call.Int("target_uid"));
  return Ok({{"result", nickname ? kNameAccepted : kNameInvalid}, {"nickname", nickname.value_or("")}});
}

std::string GetPosts(const Call& call) {
  Json posts = Json::array();
  for (const Store::Post& post : call.store.Posts(call.uid, call.now)) {
    posts.push_back({{"pid", post.pid},
                     {"uid", post.uid},
                     {"item_id", post.item},
                     {"amount", post.amount},
                     {"title", post.title},
                     {"content", post.content},
                     {"expire_date", post.expiry}});
  }
  return Ok({{"data", posts}});
}

std::string ClaimPost(const Call& call) {
  const int pid = call.Int("pid");
  if (!call.store.TryClaimPost(call.uid, pid, call.now)) throw Refusal{kNotFound, "there is no such post"};
  return Ok({{"pid", pid}});
}

std::string Redeem(const Call& call) {
  Json rewards = Json::array();
  if (const auto jewels = call.store.TryRedeemCoupon(call.uid, Trimmed(call.Text("coupon_code")))) {
    rewards.push_back({{"status_code", kOk}, {"reward_type", "jewel"}, {"reward_amount", std::to_string(*jewels)}});
  }
  return Ok({{"data", rewards}});
}

enum Caller { kAnyone, kPlayer };

struct Operation {
  std::string_view path;
  Caller caller;
  std::string (*answer)(const Call&);
};

constexpr Operation kOperations[] = {
    {"login", kAnyone, Login},
    {"resume", kAnyone, Resume},
    {"spec/getSpecVersion", kAnyone, GetSpecVersion},
    {"spec/getSpec", kAnyone, GetSpec},
    {"data/getUserData", kPlayer, GetUserData},
    {"data/setUserData", kPlayer, SetUserData},
    {"data/checkName", kPlayer, OfferName<&Store::IsNicknameFree>},
    {"data/setName", kPlayer, OfferName<&Store::TrySetNickname>},
    {"data/getName", kPlayer, GetName},
    {"post/get", kPlayer, GetPosts},
    {"post/claim", kPlayer, ClaimPost},
    {"cs/preOrder", kPlayer, Redeem},
};

int AuthenticatedUid(const Call& call) {
  const bool named = call.request.contains("uid") && call.request.contains("token");
  if (!named || !call.store.IsTokenOf(call.Int("uid"), call.Text("token"))) {
    throw Refusal{kUnauthorized, "the token is not that of the uid"};
  }
  return call.Int("uid");
}

Protocol::Reply Refuse(int status, std::string_view reason) { return {status, Write(status, {{"error", reason}})}; }

Protocol::Reply Perform(const Operation& operation, const Json& request, Store& store, int64_t now) {
  try {
    Call call{request, store, now};
    if (operation.caller == kPlayer) call.uid = AuthenticatedUid(call);
    return {kOk, operation.answer(call)};
  } catch (const Refusal& refusal) {
    return Refuse(refusal.status, refusal.reason);
  }
}

// A checked store, when damage is to be met early.
Store Open(const std::filesystem::path& database, bool checked) {
  Store store(database);
  if (checked) store.CheckIntegrity();
  return store;
}

}  // namespace

Protocol::Protocol(const std::filesystem::path& database, Clock clock, bool renewsDamagedDatabase)
    : database_(database), renewsDamagedDatabase_(renewsDamagedDatabase), clock_(std::move(clock)) {
  try {
    store_.emplace(Open(database_, renewsDamagedDatabase_));
  } catch (const engine::Database::Error& error) {
    if (!renewsDamagedDatabase_ || !error.damaged || !std::filesystem::exists(database_)) throw;
    fmt::print(stderr, "The game server's database {}: {}\n", database_.string(), error.what());
    Renew();
    if (!store_) throw;
  }
}

std::vector<std::string> Protocol::Paths() {
  std::vector<std::string> paths;
  for (const Operation& operation : kOperations) paths.emplace_back(operation.path);
  return paths;
}

Protocol::Reply Protocol::Answer(std::string_view path, std::string_view body) {
  const auto* operation = std::ranges::find(kOperations, path, &Operation::path);
  if (operation == std::end(kOperations)) return Refuse(kNotFound, "there is no such path");
  const Json request = ParseObject(body);
  if (request.is_null()) return Refuse(kBadRequest, "the body is not an acceptable JSON object");
  const std::lock_guard lock(mutex_);
  for (bool renewed = false;; renewed = true) {
    try {
      return Perform(*operation, request, OpenStore(), clock_());
    } catch (const engine::Database::Error& error) {
      fmt::print(stderr, "The game server could not answer {}: {}\n", path, error.what());
      // The request is answered from the new database, since it may not need what was lost.
      if (renewed || !error.damaged || !renewsDamagedDatabase_) return Refuse(kServerError, "the database failed");
      Renew();
    }
  }
}

Store& Protocol::OpenStore() {
  if (!store_) store_.emplace(database_);
  return *store_;
}

// Damage met while serving is dealt with as damage found at opening. What cannot be begun now is tried again at the
// next request.
void Protocol::Renew() {
  store_.reset();
  try {
    fmt::print(stderr, "The game server's database was set aside as {} and a new one begun\n",
               engine::Database::SetAside(database_).string());
    store_.emplace(database_);
  } catch (const std::exception& error) {
    fmt::print(stderr, "The game server could not begin a new database: {}\n", error.what());
  }
}

}  // namespace backend

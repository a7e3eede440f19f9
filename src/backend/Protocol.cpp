/*
 * Answers the game's requests: the path picks an operation from one table, the body is parsed as a
 * JSON object, and the operation's function reads its fields, works with the store and returns the
 * reply as text. What a function needs comes in a Call, and it refuses by throwing a Refusal,
 * which Perform turns into an error reply; failures of the database and of memory are left to
 * Answer. While serving, the store is reached through Protocol::WithStore under one mutex, so
 * requests take turns there but are parsed and written out outside it. A damaged database may be
 * replaced on the way, and the request is then tried once more.
 */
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
constexpr int kTooManyRequests = 429;
constexpr int kServerError = 500;
constexpr int kBusy = 503;

// These numbers go out to the games as "result", so changing one changes the protocol.
enum NameResult { kNameInvalid = 0, kNameAccepted = 1, kNameTaken = 2 };

// Thrown to answer with an error.
struct Refusal {
  int status;
  std::string reason;
};

const Refusal kStopping{kBusy, "the server is stopping"};

// The allowances that requests draw on.
struct Allowances {
  // References to the buckets that Protocol keeps, so that what one request takes is missing for
  // the next.
  TokenBucket<std::string>& newPlayers;
  TokenBucket<std::string>& couponTriesOfAddresses;
  TokenBucket<int>& couponTriesOfPlayers;
};

// One request under way. Asking for a field that is missing or of another type refuses it.
struct Call {
  const Json& request;
  const std::function<void(const std::function<void(Store&)>&)>& withStore;
  int64_t now;
  std::string_view client;
  const Allowances& allowances;
  int uid = 0;  // Set once the token has been checked.

  // Runs the work with the store, which no other request uses meanwhile.
  template <class Work>
  auto WithStore(Work work) const -> std::invoke_result_t<Work, Store&> {
    using Result = std::invoke_result_t<Work, Store&>;
    if constexpr (std::is_void_v<Result>) {
      withStore([&](Store& store) { work(store); });
    } else {
      // The function passed on returns nothing, so the result is put here from inside it.
      // Protocol::WithStore either runs the work or throws, so the optional is filled by the time
      // it is read. The result outlives the lock and should own what it holds.
      std::optional<Result> result;
      withStore([&](Store& store) { result.emplace(work(store)); });
      return std::move(*result);
    }
  }

  const Json& Field(const char* key, bool (Json::*hasType)() const noexcept) const {
    const auto found = request.find(key);
    if (found == request.end() || !((*found).*hasType)()) {
      throw Refusal{kBadRequest, fmt::format("{} is missing or of the wrong type", key)};
    }
    return *found;
  }

  // The view points into the parsed request, which Answer keeps until the reply is made.
  std::string_view Text(const char* key) const { return Field(key, &Json::is_string).get_ref<const std::string&>(); }

  int Int(const char* key) const {
    // A double holds every int exactly and keeps huge values huge: 18446744073709551615 would turn
    // into -1 if it were cast straight to an int, but as a double it fails the range check. A
    // number written as 1.0 is not an integer to the parser and is refused by Field.
    const auto value = Field(key, &Json::is_number_integer).get<double>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      throw Refusal{kBadRequest, fmt::format("{} is out of range", key)};
    }
    return static_cast<int>(value);
  }
};

std::string Write(int status, const Json& fields) {
  // The status comes first because the object keeps its order. A "status_code" among the fields
  // would overwrite it.
  Json reply = {{"status_code", status}};
  reply.update(fields);
  // Bytes that are not UTF-8 are replaced, where the default would throw and leave the client
  // without this reply.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Ok(const Json& fields = Json::object()) { return Write(kOk, fields); }

// What is stored as JSON goes out as it is, without being parsed again.
std::string OkWithData(std::string_view json) { return fmt::format(R"({{"status_code":{},"data":{}}})", kOk, json); }

std::string Login(const Call& call) {
  const std::string_view device = call.Text("device_id");
  const std::string_view account = call.Text("auth_id");
  if (device.empty()) throw Refusal{kBadRequest, "device_id is empty"};
  const auto session = call.WithStore([&](Store& store) -> std::optional<Store::Session> {
    // The question and the login share one turn with the store, so no other request can add the
    // same player in between. Only a new player draws on the address's allowance; known ones log
    // in even when it is used up.
    if (store.IsNewPlayer(device, account) && !call.allowances.newPlayers.TryTake(std::string(call.client), call.now)) {
      return std::nullopt;
    }
    return store.LogIn(device, account);
  });
  if (!session) throw Refusal{kTooManyRequests, "too many new players from this address"};
  return Ok({{"timeStamp", call.now}, {"token", session->token}, {"uid", session->uid}});
}

std::string Resume(const Call& call) { return Ok({{"timeStamp", call.now}}); }

std::string GetSpecVersion(const Call& call) {
  const int published = call.WithStore([](Store& store) { return store.BalanceVersion(); });
  const Json version = {{"spec_key", "balance"}, {"version", published}};
  return Ok({{"spec_version", Json::array({version})}});
}

std::string GetSpec(const Call& call) {
  const auto balance = call.WithStore([](Store& store) { return store.Balance(); });
  if (!balance) throw Refusal{kNotFound, "no balance data is published"};
  return OkWithData(*balance);
}

std::string GetUserData(const Call& call) {
  const auto save = call.WithStore([&](Store& store) { return store.Save(call.uid); });
  // A player without a save gets a success that has no "data", not an error.
  return save ? OkWithData(*save) : Ok();
}

std::string SetUserData(const Call& call) {
  // The save is turned into text before the store is taken, so that a large one does not keep
  // other requests waiting.
  const std::string save = call.Field("data", &Json::is_object).dump();
  call.WithStore([&](Store& store) { store.SetSave(call.uid, save); });
  return Ok();
}

// Checking a name and setting it differ only in the store's method, which is the template's
// parameter; both report whether the name can be had.
template <bool (Store::*accepts)(int, std::string_view)>
std::string OfferName(const Call& call) {
  const std::string_view nickname = Trimmed(call.Text("nickname"));
  // A name that breaks the rules keeps this result and never reaches the store. The reply carries
  // the trimmed name, so " Fox " comes back as "Fox".
  NameResult result = kNameInvalid;
  if (IsValidNickname(nickname)) {
    const bool accepted = call.WithStore([&](Store& store) { return (store.*accepts)(call.uid, nickname); });
    result = accepted ? kNameAccepted : kNameTaken;
  }
  return Ok({{"result", result}, {"nickname", nickname}});
}

std::string GetName(const Call& call) {
  const int target = call.Int("target_uid");
  const auto nickname = call.WithStore([&](Store& store) { return store.Nickname(target); });
  // A uid for which the store has no name gives result 0 and an empty nickname, still with status
  // 200.
  return Ok({{"result", nickname ? kNameAccepted : kNameInvalid}, {"nickname", nickname.value_or("")}});
}

std::string GetPosts(const Call& call) {
  Json posts = Json::array();
  for (const Store::Post& post : call.WithStore([&](Store& store) { return store.Posts(call.uid, call.now); })) {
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
  // Whatever makes the store decline the claim, the client gets the same answer.
  if (!call.WithStore([&](Store& store) { return store.TryClaimPost(call.uid, pid, call.now); })) {
    throw Refusal{kNotFound, "there is no such post"};
  }
  return Ok({{"pid", pid}});
}

// Guessing codes is slow work: every try counts against the player and against their address.
std::string Redeem(const Call& call) {
  const std::string_view code = Trimmed(call.Text("coupon_code"));
  // The player's allowance is asked first, and && leaves the address's alone once that is used up,
  // so a player who keeps on trying does not spend what others behind the same address have.
  const bool allowed = call.allowances.couponTriesOfPlayers.TryTake(call.uid, call.now) &&
                       call.allowances.couponTriesOfAddresses.TryTake(std::string(call.client), call.now);
  if (!allowed) throw Refusal{kTooManyRequests, "too many coupon codes tried"};
  Json rewards = Json::array();
  // A code that pays nothing is no error: the reply is a success with an empty list.
  if (const auto jewels = call.WithStore([&](Store& store) { return store.TryRedeemCoupon(call.uid, code); })) {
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

// Answer and Paths both read this table, so an entry here is all that a new path needs in this
// class. A function that uses the call's uid must be listed with kPlayer, since the uid stays 0
// for the others.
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
  // Missing fields get the same 401 as a wrong token, while fields of the wrong type are refused
  // with 400 by Int and Text.
  const bool named = call.request.contains("uid") && call.request.contains("token");
  if (!named) throw Refusal{kUnauthorized, "the token is not that of the uid"};
  const int uid = call.Int("uid");
  const std::string_view token = call.Text("token");
  if (!call.WithStore([&](Store& store) { return store.IsTokenOf(uid, token); })) {
    throw Refusal{kUnauthorized, "the token is not that of the uid"};
  }
  return uid;
}

Protocol::Reply Refuse(int status, std::string_view reason) { return {status, Write(status, {{"error", reason}})}; }

// The call is taken by value because the uid is filled in here, before the operation runs. Errors
// of the database are not caught, so that Answer can decide on a second try.
Protocol::Reply Perform(const Operation& operation, Call call) {
  try {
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

Protocol::Protocol(const std::filesystem::path& database, Clock clock, bool renewsDamagedDatabase, const Limits& limits)
    : database_(database),
      renewsDamagedDatabase_(renewsDamagedDatabase),
      clock_(std::move(clock)),
      newPlayers_(limits.newPlayers),
      couponTriesOfAddresses_(limits.couponTries),
      couponTriesOfPlayers_(limits.couponTries) {
  try {
    store_.emplace(Open(database_, renewsDamagedDatabase_));
  } catch (const engine::Database::Error& error) {
    // Without leave to renew, without damage or without a file to set aside, the error goes to
    // whoever constructs the object.
    if (!renewsDamagedDatabase_ || !error.damaged || !std::filesystem::exists(database_)) throw;
    fmt::print(stderr, "The game server's database {}: {}\n", database_.string(), error.what());
    Renew();
    // Renew reports its own failure and leaves the store empty, so the first error is what the
    // constructor throws.
    if (!store_) throw;
  }
}

std::vector<std::string> Protocol::Paths() {
  std::vector<std::string> paths;
  for (const Operation& operation : kOperations) paths.emplace_back(operation.path);
  return paths;
}

Protocol::Reply Protocol::Answer(std::string_view path, std::string_view body, std::string_view client) try {
  const auto* operation = std::ranges::find(kOperations, path, &Operation::path);
  if (operation == std::end(kOperations)) return Refuse(kNotFound, "there is no such path");
  // Null can mean a bad body or a parse given up for the stop, so the stop is looked at before the
  // null; otherwise a good request could be called malformed.
  const Json request = ParseRequest(body, stopping_);
  // What is not yet read would only be refused at the database.
  if (stopping_) return Refuse(kStopping.status, kStopping.reason);
  if (request.is_null()) return Refuse(kBadRequest, "the body is not an acceptable JSON object");
  const Allowances allowances{newPlayers_, couponTriesOfAddresses_, couponTriesOfPlayers_};
  const std::function<void(const std::function<void(Store&)>&)> withStore = [this](const auto& work) {
    WithStore(work);
  };
  // There are two rounds at most. The second starts with a fresh Call, so a player's token is
  // checked again, now against the new database, but what the first round took from the allowances
  // stays taken.
  for (bool renewed = false;; renewed = true) {
    try {
      return Perform(*operation, Call{request, withStore, clock_(), client, allowances});
    } catch (const engine::Database::Error& error) {
      fmt::print(stderr, "The game server could not answer {}: {}\n", path, error.what());
      // The request is answered from the new database, since it may not need what was lost.
      if (renewed || !error.damaged || !renewsDamagedDatabase_) return Refuse(kServerError, "the database failed");
    }
  }
} catch (const std::bad_alloc&) {
  // What this request needed is given back as it unwinds, and the others go on.
  return {kBusy, R"({"status_code":503})"};
}

// Damage met while serving is dealt with as damage found at opening, at once, so that the next request to meet the
// store meets the new one. What cannot be begun now is tried again at the next request.
void Protocol::WithStore(const std::function<void(Store&)>& work) {
  const std::scoped_lock lock(mutex_);
  // Checked under the lock that Stop takes, so no work can slip in after Stop has returned.
  if (stopping_) throw kStopping;
  // The store is empty when an earlier renewal failed.
  if (!store_) store_.emplace(database_);
  try {
    work(*store_);
  } catch (const engine::Database::Error& error) {
    // The lock is still held, so nobody meets the store half replaced. The error is thrown on all
    // the same, since this work was not done and Answer has to choose whether to repeat it.
    if (error.damaged && renewsDamagedDatabase_) Renew();
    throw;
  }
}

void Protocol::Stop() {
  // Waiting for the lock lets the work that is using the store finish first.
  const std::scoped_lock lock(mutex_);
  stopping_ = true;
}

void Protocol::Renew() {
  // The old store is closed before its file is set aside. No lock is taken here: WithStore holds
  // it already, and the constructor runs before anybody else can call.
  store_.reset();
  try {
    fmt::print(stderr, "The game server's database was set aside as {} and a new one begun\n",
               engine::Database::SetAside(database_).string());
    store_.emplace(database_);
  } catch (const std::exception& error) {
    // The failure goes no further, and the empty store tells the callers of it.
    fmt::print(stderr, "The game server could not begin a new database: {}\n", error.what());
  }
}

}  // namespace backend

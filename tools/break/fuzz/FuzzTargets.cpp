/*
 * Each target pairs a function that sets up its world and returns sample inputs with one that
 * takes a single input and throws when a rule is broken. Input that is merely refused returns
 * quietly or counts as a proper answer. The worlds outlive an input: the player, the balance
 * tables, the running game and the server's database carry over to the next one. So the targets
 * that need a world must be prepared once before they are fed.
 */
#include "break/fuzz/FuzzTargets.h"

#include <nlohmann/json.hpp>

#include "backend/IncomingRequest.h"
#include "backend/Operator.h"
#include "backend/Protocol.h"
#include "break/Monkey.h"
#include "core/GameConfiguration.h"
#include "data/StoredRecord.h"
#include "drive/SavedGame.h"
#include "engine/base/Assets.h"
#include "engine/net/Http.h"
#include "engine/text/RichText.h"
#include "engine/text/Typesetter.h"
#include "server/NetRequests.h"
#include "support/Managers.h"
#include "support/ScriptedServer.h"
#include "support/TemporaryFolder.h"
#include "ui/popup/PopupManager.h"

namespace {

using Seeds = std::vector<std::string>;

// Throws std::runtime_error, so a check must stay outside any try block that takes that type for a
// refusal, as in FeedAddresses.
void Require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

// Keeps the first entries of every list, since small inputs fuzz faster.
void Shorten(nlohmann::json& value) {
  // Of ten entries, those at 9 down to 3 go and the first three stay. Cutting comes before the
  // descent, so dropped entries are not visited. Objects keep all their keys.
  constexpr size_t kEntries = 3;
  if (!value.is_structured()) return;
  while (value.is_array() && value.size() > kEntries) value.erase(value.size() - 1);
  for (auto& inner : value) Shorten(inner);
}

template <class Record>
std::string ShortJson(const Record& record) {
  auto json = nlohmann::json::parse(ToJson(record));
  Shorten(json);
  return json.dump();
}

// Filled by LoadFurnishedPlayer. The save target only makes a seed of it, while the balance target
// loads it anew for each data set that is accepted.
PlayerData furnished;

void LoadFurnishedPlayer() {
  LoadNewPlayer();
  // Works on what was read from the new player, so that PrepareSave can offer both: this one
  // furnished, and the current player as it started.
  furnished = Player().playerData;
  SavedGame::Furnished(furnished);
  // Gives each of these lists at least one entry, so that the seed shows the shape of an entry.
  // Shorten keeps up to three, so they do not end up empty.
  furnished.collectionDatas.push_back({"cat_1"});
  furnished.inventory.gameItems.push_back({.id = 1, .amount = 2});
  furnished.questDatas.push_back({1});
  furnished.localPostDatas.emplace_back();
  furnished.fieldData.spawnedGuestList = {1};
}

// ---- The save: whatever loads has no debts, and is saved in a form that loads again unchanged.

Seeds PrepareSave() {
  LoadFurnishedPlayer();
  return {ShortJson(furnished), StoredRecord::Write(Player().playerData)};
}

void FeedSave(std::string_view input) {
  // Both forms of a save are tried, plain JSON first and then the stored form, to match the two
  // seeds. Input that is neither is no failure.
  auto player = FromJson<PlayerData>(input);
  if (!player) player = StoredRecord::Read<PlayerData>(input);
  if (!player) return;
  Player().Load(std::move(*player));
  Monkey::CheckBalances();
  Monkey::CheckSave();
}

// ---- The balance data: whatever is accepted can be worded, and a player can be loaded on it.

Seeds PrepareBalance() {
  LoadFurnishedPlayer();
  // The way through shortened JSON leaves the player with at most three entries in each list,
  // which keeps the load for every input quick.
  furnished = *FromJson<PlayerData>(ShortJson(furnished));
  furnished.lastLogin = 0;
  // The asset is in the stored form, but FeedBalance reads plain JSON, so the seed is written out
  // again as that.
  return {ShortJson(*StoredRecord::Read<GameSpec>(Assets::Read("local_spec")))};
}

void FeedBalance(std::string_view input) {
  auto data = FromJson<GameSpec>(input);
  if (!data || !SpecDataManager::LoadSpecData(std::move(*data))) return;
  // Loaded after the new tables are in place, so that the player is built on the data under test.
  Player().Load(furnished);
  // The results of these calls are thrown away. What counts is that every row can be worded,
  // priced and computed without an exception or a crash.
  for (const auto& [key, row] : SpecDataManager::localizedTextDictionary) Localized(key, 1, "two");
  for (const auto& [key, value] : SpecDataManager::Options) OptionInt(key), OptionLong(key);
  for (const SkinSpecData& row : SpecDataManager::GetSkinSpecDatas()) row.name(), row.Price();
  for (const ToolData& tool : Player().playerData.toolDatas) tool.NeedHeart(), tool.Income();
  for (StaffData& dog : Player().playerData.staffDatas) dog.NextRoleValue1(), dog.TryLevelUp(kTestNoon);
}

// ---- The replies: the running game gets the input as the answer to everything it asks.

struct Session {
  // The folder comes first, so that it is there before the driver that uses it and is removed
  // after it. Driver and server are optional because they are made only when the target is
  // prepared.
  TemporaryFolder profile;
  std::optional<Driver> driver;
  std::optional<ScriptedServer> server;
};

Session& TheSession() {
  // Made on first use, so the other targets do not pay for it.
  static Session session;
  return session;
}

Seeds PrepareReplies() {
  Session& session = TheSession();
  session.driver.emplace(Driver::Options{.game = {.profile = session.profile.path(), .language = "en"},
                                         .prepare = [] { SavedGame::Install(SavedGame::Undisturbed); }});
  // The game reaches play before the scripted server is made, so its start does not depend on
  // fuzzed answers.
  session.driver->UntilPlaying();
  session.server.emplace();
  return {
      R"({"timeStamp":1782993600000,"token":"t","uid":1,"pid":1,"result":1,"nickname":"Tom"})",
      R"({"pid":1,"data":[{"pid":1,"uid":1,"item_id":2,"amount":5,"title":"a","content":"b","expire_date":1783993600000}]})",
      R"({"data":[{"reward_type":"jewel","reward_amount":"5"}],"spec_version":[{"spec_key":"a","version":1}]})"};
}

void FeedReplies(std::string_view input) {
  // The game takes these in only while it starts. What is in them is the business of the two targets above.
  FromJson<ResPacketGetSpecVersion>(input), FromJson<ResPacketGetSpec>(input), FromJson<ResPacketGetUser>(input);

  Driver& driver = *TheSession().driver;
  // The same input answers every path, so whichever request a button sets off below gets it.
  for (const std::string& path : backend::Protocol::Paths()) TheSession().server->Answer(path, std::string(input));
  // A minute on each time, so that the post box asks anew.
  static DateTime now = Driver::kOrdinaryDay;
  now = now.AddSeconds(60);
  GameMain::Instance().SetServerTime(static_cast<double>(now.UnixMilliseconds()));
  PopupManager::OpenPopup(Popup::Type::Postbox);
  driver.Away(0);
  // Raises the click handler itself, so a window need not be the one on top. A button that is not
  // found throws, since a renamed one would otherwise go untested unnoticed.
  const auto press = [](Node& window, std::string_view name) {
    for (Button* button : window.GetAll<Button>()) {
      if (button->node().name == name) return button->onClick.Raise();
    }
    throw std::logic_error(fmt::format("there is no {}", name));
  };
  press(PopupManager::GetPopup(Popup::Type::Postbox)->node(), "buttonGetReward");
  press(PopupManager::GetPopup(Popup::Type::Settings)->node(), "buttonConfirm");
  press(PopupManager::GetPopup(Popup::Type::Nickname)->node(), "buttonSetName");
  NetworkManager::Instance().InitializeNetwork([] {}, [] {}, {});
  // The requests set off above must end before the frame and the check, so that a broken balance
  // is blamed on the input that caused it.
  Http::WaitUntilIdle();
  driver.Step();
  Monkey::CheckBalances();
  while (PopupManager::IsAnyOpened()) PopupManager::CloseLatest(true);
}

// ---- Rich text: any bytes can be cut and set.

Seeds PrepareText() {
  // The first seed has well-formed nested tags and a placeholder; the second has letters of
  // several bytes, a closing tag without an opening one, and a tag that breaks off.
  return {"Feed <b>{0}</b> <color=#ff8800>cats</color>\n<i><size=30>now</size></i> & then", "น้ำ é ねこ </b> <a <"};
}

void FeedText(std::string_view input) {
  // In square pixels, 262,144. Text 300 wide is drawn up to a height of about 873; larger text is
  // only measured, as drawing it would slow the fuzzer.
  constexpr float kLargestPicture = 1 << 18;
  const int length = RichTextLength(input);
  Require(RichTextLength(RichTextSubString(input, length / 2)) <= length, "a part is longer than the whole");
  const Paragraph paragraph{.text = Format(input, 1), .wrapWidth = 300};
  const Vec2 size = Typesetter::Measure(paragraph).size;
  if (size.x * size.y < kLargestPicture) Typesetter::Print(paragraph, {.outlineWidth = 2});
}

// ---- The server's requests: the input goes to every path, with "TOKEN" standing for a good token.

// Without limits that the fuzzer would reach at once, so that it goes on to explore what lies beyond them.
constexpr backend::TokenRate kUnlimited{.perMinute = 1e9, .burst = 1e9};

// The folder must stay ahead of the protocol, which opens its database inside it and has to be
// gone before the folder is.
struct Backend {
  TemporaryFolder folder;
  backend::Protocol protocol{folder / "server.db",
                             backend::LocalClock,
                             /*renewsDamagedDatabase=*/false,
                             {.newPlayers = kUnlimited, .couponTries = kUnlimited}};
};

Backend& TheBackend() {
  static Backend backend;
  return backend;
}

std::string LogIn() {
  const auto reply = TheBackend().protocol.Answer("login", R"({"device_id":"fuzzer","auth_id":""})", "127.0.0.1");
  return nlohmann::json::parse(reply.body).at("token");
}

Seeds PrepareRequests() {
  // The login comes first, since the post and the seeds address uid 1 and need a player to be
  // there.
  LogIn();
  backend::Operator::SendPost(TheBackend().folder / "server.db", {.uid = 1, .amount = 5});
  backend::Operator::AddCoupon(TheBackend().folder / "server.db", "PURR", 5);
  return {R"({"device_id":"d","auth_id":"a","version":1,"platform":"p"})",
          R"({"uid":1,"token":"TOKEN","nickname":"Tom","target_uid":1,"pid":1,"coupon_code":"purr",)"
          R"("data":{"isValid":true,"localPostDatas":[{"pid":1,"amount":2}]}})"};
}

void FeedRequests(std::string_view input) {
  constexpr int kServerError = 500;
  constexpr std::string_view kStandIn = "TOKEN";
  std::string body(input);
  // Logs in again for each input that asks for a token, so that it does not depend on what earlier
  // inputs did to the last one. Only the first "TOKEN" is replaced.
  if (const size_t at = body.find(kStandIn); at != std::string::npos) body.replace(at, kStandIn.size(), LogIn());
  for (const std::string& path : backend::Protocol::Paths()) {
    const auto reply = TheBackend().protocol.Answer(path, body, "127.0.0.1");
    // Refusals such as 400 or 401 are fine; only statuses from 500 up count as failure.
    Require(reply.status < kServerError, "the server failed");
    Require(nlohmann::json::accept(reply.body), "the reply is not JSON");
  }
}

// ---- A request as it comes in on a connection, in pieces of the size that the input's first byte gives.

using backend::IncomingRequest;

// Small, so that short inputs can reach the limit.
constexpr size_t kMostBody = 100;

size_t MostBody(std::string_view) { return kMostBody; }

// What the request came to, and what it hands on once it is whole.
std::pair<IncomingRequest::State, std::string> Arrive(std::string_view input, size_t piece) {
  // Time stands still for the whole request, so no deadline can make the outcome differ between
  // two ways of cutting it.
  const IncomingRequest::Clock::time_point now{};
  IncomingRequest request(now, MostBody);
  size_t taken = 0;
  while (taken < input.size() && request.At(now) == IncomingRequest::State::Arriving) {
    // With nothing wanted, the size below would be 0 and the loop would never end.
    Require(request.Wanted() > 0, "a request that is arriving wants nothing");
    // No more is given than the request wants, so bytes that follow a whole request are left
    // untaken.
    const size_t size = std::min({piece, request.Wanted(), input.size() - taken});
    request.Take(input.substr(taken, size), now);
    taken += size;
  }
  Require(taken <= IncomingRequest::kMostHeadBytes + 1 + kMostBody, "a request took more than its limits");
  const IncomingRequest::State state = request.At(now);
  // A request that is not whole hands on nothing, so two such runs are compared by state alone.
  if (state != IncomingRequest::State::Whole) return {state, {}};
  std::string handed = request.TakeBytes();
  // 40 bytes taken may be handed on as 62 at most.
  Require(handed.size() <= taken + taken / 2 + 2, "a request grows more than its line ends as it is handed on");
  return {state, std::move(handed)};
}

Seeds PrepareArrivals() {
  return {"\x06POST /Wrenfield/login HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}",
          "\x00POST / HTTP/1.1\r\ntransfer-encoding: chunked\r\nExpect: 100-continue\r\nContent-Length: 9\r\n\r\n"};
}

void FeedArrivals(std::string_view input) {
  if (input.empty()) return;
  // A first byte of 6 gives pieces of 7. The cast keeps bytes above 127 from turning negative, and
  // the added 1 rules out empty pieces, so sizes run from 1 to 256.
  const size_t piece = static_cast<unsigned char>(input[0]) + size_t{1};
  input.remove_prefix(1);
  // The second run offers the input in one piece and sets the standard. State and bytes must both
  // agree.
  Require(Arrive(input, piece) == Arrive(input, input.size()), "the pieces change what came or what is handed on");
}

// ---- A server address, as settings.tsv or --server give it: refused, or read into one that reads the same again.

Seeds PrepareAddresses() {
  return {"http://127.0.0.1:3002/Wrenfield/", " HTTPS://[::1]:80", "cats.example.org:3002/a://b"};
}

void FeedAddresses(std::string_view input) {
  std::string address;
  // Only this first reading may refuse. The second one, at the end, is outside the try, so an
  // address that is refused once it has been tidied counts as a failure.
  try {
    address = GameConfiguration::ServerAddress(input);
  } catch (const std::runtime_error&) {
    return;
  }
  const auto spaceOrControl = [](char c) {
    return std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c));
  };
  // Empty means that no server is set, which only blank input may lead to.
  if (address.empty()) return Require(std::ranges::all_of(input, spaceOrControl), "an address is taken for none");
  Require(address.starts_with("http://") || address.starts_with("https://"), "an address lacks its scheme");
  Require(address.ends_with('/'), "an address does not end in /");
  Require(std::ranges::none_of(address, spaceOrControl), "an address keeps a space or a control character");
  const std::string_view rest = std::string_view(address).substr(address.find("://") + 3);
  const std::string_view authority = rest.substr(0, rest.find('/'));
  // The colons inside a bracketed IPv6 host are not ports. For "[::1]:80" the count starts at the
  // bracket at 4, and "]:80" has one colon.
  const size_t hostEnd = authority.starts_with('[') ? authority.find(']') : 0;
  Require(std::ranges::count(authority.substr(hostEnd), ':') <= 1, "an address has a second port");
  Require(GameConfiguration::ServerAddress(address) == address, "an address reads differently a second time");
}

constexpr FuzzTarget kTargets[] = {
    {"save", PrepareSave, FeedSave},
    {"balance", PrepareBalance, FeedBalance},
    {"replies", PrepareReplies, FeedReplies},
    {"text", PrepareText, FeedText},
    {"requests", PrepareRequests, FeedRequests},
    {"arrivals", PrepareArrivals, FeedArrivals},
    {"addresses", PrepareAddresses, FeedAddresses},
};

}  // namespace

// The table lives as long as the program, so the span stays valid for the caller.
std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

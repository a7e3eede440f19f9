#include "backend/Store.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

#include "engine/platform/Device.h"

namespace backend {
namespace {

using engine::Database;

constexpr Database::Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS players (
    uid INTEGER PRIMARY KEY AUTOINCREMENT,
    device_hash TEXT UNIQUE,
    account_hash TEXT UNIQUE,
    token_hash TEXT,
    nickname TEXT UNIQUE COLLATE NOCASE);
  CREATE TABLE IF NOT EXISTS saves (uid INTEGER PRIMARY KEY, json TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS posts (
    pid INTEGER PRIMARY KEY AUTOINCREMENT,
    uid INTEGER NOT NULL,
    item INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    expiry INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS posts_by_player ON posts (uid);
  CREATE TABLE IF NOT EXISTS claimed_saved_posts (uid INTEGER, pid INTEGER, PRIMARY KEY (uid, pid));
  CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY COLLATE NOCASE, jewels INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS redemptions (uid INTEGER, code TEXT COLLATE NOCASE, PRIMARY KEY (uid, code));
  CREATE TABLE IF NOT EXISTS balances (version INTEGER PRIMARY KEY, json TEXT NOT NULL);
)";
// Every file of the server's has it, and one that has tables but not this one is another program's.
constexpr std::string_view kOwnTable = "players";

// The secrets are random and long, so a plain hash is enough.
std::string Hash(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<int> FirstInt(Database::Rows rows) {
  return rows.Next() ? std::optional(static_cast<int>(rows.Int(0))) : std::nullopt;
}

std::optional<std::string> FirstText(Database::Rows rows) {
  return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

// Other processes may use the file too, such as the operator's commands. On a full disk, though, the index that they
// share beside it cannot be made, and the server would not start; held alone, the file needs none.
Database Open(const std::filesystem::path& file) {
  try {
    return Database(file, kSchema, Database::Access::Shared, kOwnTable);
  } catch (const Database::Error& error) {
    if (!error.passing) throw;
    fmt::print(stderr, "{}; this process holds it alone\n", error.what());
    return Database(file, kSchema, Database::Access::Exclusive, kOwnTable);
  }
}

}  // namespace

Store::Store(const std::filesystem::path& file) : database_(Open(file)) {}

Store::Session Store::LogIn(std::string_view deviceId, std::string_view accountId) {
  Session session{.token = engine::Device::RandomToken()};
  const std::string deviceHash = Hash(deviceId);
  const std::string accountHash = accountId.empty() ? std::string() : Hash(accountId);
  try {
    database_.Transaction([&] {
      session.uid = accountId.empty() ? GuestOf(deviceHash) : AccountOf(accountHash, deviceHash);
      database_.Run("UPDATE players SET token_hash = ? WHERE uid = ?", Hash(session.token), session.uid);
    });
    unstoredTokens_.erase(session.uid);
  } catch (const Database::Error& error) {
    // On a full disk a player whom the server knows would otherwise be kept out of the game, which can go on from
    // what is stored. A new player has nothing to go on from and must wait for space.
    const auto known = error.passing ? KnownPlayer(deviceHash, accountHash) : std::nullopt;
    if (!known) throw;
    session.uid = *known;
    unstoredTokens_[session.uid] = Hash(session.token);
  }
  return session;
}

bool Store::IsNewPlayer(std::string_view deviceId, std::string_view accountId) {
  if (accountId.empty()) return !database_.Query("SELECT 1 FROM players WHERE device_hash = ?", Hash(deviceId)).Next();
  return !database_
              .Query("SELECT 1 FROM players WHERE account_hash = ? OR (device_hash = ? AND account_hash IS NULL)",
                     Hash(accountId), Hash(deviceId))
              .Next();
}

std::optional<int> Store::KnownPlayer(const std::string& deviceHash, const std::string& accountHash) {
  if (accountHash.empty()) {
    return FirstInt(database_.Query("SELECT uid FROM players WHERE device_hash = ?", deviceHash));
  }
  return FirstInt(database_.Query("SELECT uid FROM players WHERE account_hash = ?", accountHash));
}

int Store::GuestOf(const std::string& deviceHash) {
  if (const auto uid = FirstInt(database_.Query("SELECT uid FROM players WHERE device_hash = ?", deviceHash))) {
    return *uid;
  }
  database_.Run("INSERT INTO players (device_hash) VALUES (?)", deviceHash);
  return static_cast<int>(database_.LastInsertedId());
}

int Store::AccountOf(const std::string& accountHash, const std::string& deviceHash) {
  // A new account takes over the device's guest, who so keeps their progress. A known one is ignored as a duplicate.
  database_.Run("UPDATE OR IGNORE players SET account_hash = ? WHERE device_hash = ? AND account_hash IS NULL",
                accountHash, deviceHash);
  if (const auto uid = FirstInt(database_.Query("SELECT uid FROM players WHERE account_hash = ?", accountHash))) {
    return *uid;
  }
  database_.Run("INSERT INTO players (account_hash) VALUES (?)", accountHash);
  return static_cast<int>(database_.LastInsertedId());
}

bool Store::IsTokenOf(int uid, std::string_view token) {
  if (const auto unstored = unstoredTokens_.find(uid); unstored != unstoredTokens_.end()) {
    return unstored->second == Hash(token);
  }
  return database_.Query("SELECT 1 FROM players WHERE uid = ? AND token_hash = ?", uid, Hash(token)).Next();
}

bool Store::HasPlayer(int uid) { return database_.Query("SELECT 1 FROM players WHERE uid = ?", uid).Next(); }

std::optional<std::string> Store::Save(int uid) {
  return FirstText(database_.Query("SELECT json FROM saves WHERE uid = ?", uid));
}

void Store::SetSave(int uid, std::string_view json) { database_.Run("REPLACE INTO saves VALUES (?, ?)", uid, json); }

std::optional<std::string> Store::Nickname(int uid) {
  return FirstText(database_.Query("SELECT nickname FROM players WHERE uid = ? AND nickname IS NOT NULL", uid));
}

bool Store::IsNicknameFree(int uid, std::string_view nickname) {
  return !database_.Query("SELECT 1 FROM players WHERE nickname = ? AND uid != ?", nickname, uid).Next();
}

bool Store::TrySetNickname(int uid, std::string_view nickname) {
  return database_.Run("UPDATE OR IGNORE players SET nickname = ? WHERE uid = ?", nickname, uid) > 0;
}

int Store::AddPost(const Post& post) {
  database_.Run("INSERT INTO posts (uid, item, amount, title, content, expiry) VALUES (?, ?, ?, ?, ?, ?)", post.uid,
                post.item, post.amount, post.title, post.content, post.expiry);
  return static_cast<int>(database_.LastInsertedId());
}

std::vector<Store::Post> Store::Posts(int uid, int64_t now) {
  std::vector<Post> posts;
  auto rows = database_.Query(
      "SELECT pid, item, amount, title, content, expiry FROM posts WHERE uid = ? AND expiry > ? ORDER BY pid", uid,
      now);
  while (rows.Next()) {
    posts.push_back({.pid = static_cast<int>(rows.Int(0)),
                     .uid = uid,
                     .item = static_cast<int>(rows.Int(1)),
                     .amount = static_cast<int>(rows.Int(2)),
                     .title = rows.Text(3),
                     .content = rows.Text(4),
                     .expiry = rows.Int(5)});
  }
  return posts;
}

bool Store::TryClaimPost(int uid, int pid, int64_t now) {
  return database_.Run("DELETE FROM posts WHERE pid = ? AND uid = ? AND expiry > ?", pid, uid, now) > 0 ||
         TryClaimSavedPost(uid, pid);
}

// A save can carry posts of its own, and the game pays those too only when the server confirms the claim. A post is an
// entry of the save's list of them, and a pid anywhere deeper in an entry is none.
bool Store::TryClaimSavedPost(int uid, int pid) {
  return database_.Run(R"(INSERT OR IGNORE INTO claimed_saved_posts
                          SELECT ?1, ?2 FROM saves, json_each(saves.json, '$.localPostDatas') AS post
                          WHERE saves.uid = ?1 AND json_type(saves.json, '$.localPostDatas') = 'array'
                            AND post.type = 'object' AND post.value ->> '$.pid' = ?2
                          LIMIT 1)",
                       uid, pid) > 0;
}

bool Store::TryAddCoupon(std::string_view code, int jewels) {
  return database_.Run("INSERT OR IGNORE INTO coupons VALUES (?, ?)", code, jewels) > 0;
}

std::optional<int> Store::TryRedeemCoupon(int uid, std::string_view code) {
  const auto jewels = FirstInt(database_.Query("SELECT jewels FROM coupons WHERE code = ?", code));
  if (!jewels || database_.Run("INSERT OR IGNORE INTO redemptions VALUES (?, ?)", uid, code) == 0) return std::nullopt;
  return jewels;
}

int Store::BalanceVersion() { return FirstInt(database_.Query("SELECT max(version) FROM balances")).value_or(0); }

std::optional<std::string> Store::Balance() {
  return FirstText(database_.Query("SELECT json FROM balances ORDER BY version DESC LIMIT 1"));
}

bool Store::TryPublishBalance(int version, std::string_view json) {
  return database_.Run("INSERT INTO balances SELECT ?1, ?2 WHERE ?1 > (SELECT coalesce(max(version), 0) FROM balances)",
                       version, json) > 0;
}

}  // namespace backend

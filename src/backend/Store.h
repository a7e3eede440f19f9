#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Database.h"

namespace backend {

// Everything the server keeps: players, their saves and posts, coupons and balance data. Tokens, device ids and
// account ids all open a player's door, so only their hashes are stored. Each "once only" rule is a single statement,
// and so holds between processes too. One thread at a time may use a store.
class Store {
 public:
  struct Session {
    int uid;
    std::string token;
  };

  struct Post {
    int pid;
    int uid;
    int item;
    int amount;
    std::string title;
    std::string content;
    int64_t expiry;
  };

  explicit Store(const std::filesystem::path& file);

  // Throws a damaged engine::Database::Error when the file does not hold together.
  void CheckIntegrity() { database_.CheckIntegrity(); }

  // Finds or makes the player and replaces their token. An empty account id is a guest. When the disk refuses the new
  // token, a known player still gets one, which this store keeps in memory until a later sign-in is stored.
  Session LogIn(std::string_view deviceId, std::string_view accountId);
  // Whether LogIn would make a player: a guest or an account that the server does not know, and that takes over no
  // guest of the device.
  bool IsNewPlayer(std::string_view deviceId, std::string_view accountId);
  bool IsTokenOf(int uid, std::string_view token);
  bool HasPlayer(int uid);

  std::optional<std::string> Save(int uid);
  void SetSave(int uid, std::string_view json);

  std::optional<std::string> Nickname(int uid);
  bool IsNicknameFree(int uid, std::string_view nickname);
  bool TrySetNickname(int uid, std::string_view nickname);

  // Returns the pid that the post is given.
  int AddPost(const Post& post);
  std::vector<Post> Posts(int uid, int64_t now);
  bool TryClaimPost(int uid, int pid, int64_t now);

  bool TryAddCoupon(std::string_view code, int jewels);
  // The coupon's jewels, the first time that this player asks.
  std::optional<int> TryRedeemCoupon(int uid, std::string_view code);

  // 0 while nothing is published.
  int BalanceVersion();
  std::optional<std::string> Balance();
  bool TryPublishBalance(int version, std::string_view json);

 private:
  std::optional<int> KnownPlayer(const std::string& deviceHash, const std::string& accountHash);
  int GuestOf(const std::string& deviceHash);
  int AccountOf(const std::string& accountHash, const std::string& deviceHash);
  bool TryClaimSavedPost(int uid, int pid);

  engine::Database database_;
  // uid to the hash of a token that the disk could not take.
  std::map<int, std::string> unstoredTokens_;
};

}  // namespace backend

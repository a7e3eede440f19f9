/*
 * Defines the JSON bodies of requests and replies as chains of plain structs. A request starts
 * from ReqPacketCommon, or from ReqPacketPlayer when it needs a login, and a reply starts from
 * ResPacket. Each struct lists its fields for the JSON code and names its base first, so a new
 * field has to join that list as well. Aliases let several requests share one shape, and then only
 * the path tells them apart.
 */
#pragma once

#include <string>
#include <vector>

#include "core/GameConfiguration.h"
#include "data/PlayerData.h"
#include "data/records/Post.h"
#include "data/spec/GameSpec.h"
#include "engine/platform/Device.h"
#include "engine/storage/Json.h"

// The records that travel between the game and its server. A request fills in who is asking by itself.

struct ReqPacketCommon {
  // These initialisers run for each record built, so a sender never sets them.
  std::string device_id = engine::Device::UniqueIdentifier();
  int version = GameConfiguration::AppVersion;
  std::string platform = GameConfiguration::platform;
  JSON_MEMBERS(device_id, version, platform)
};

struct ReqPacketLogin : ReqPacketCommon {
  std::string auth_id;  // empty for a guest
  JSON_MEMBERS_AFTER(ReqPacketCommon, auth_id)
};

// The base of the requests that name the logged-in player.
struct ReqPacketPlayer : ReqPacketCommon {
  // Defined next to NetworkManager, whose Token it reads together with the player's UID.
  ReqPacketPlayer();

  std::string token;
  int uid = 0;
  JSON_MEMBERS_AFTER(ReqPacketCommon, token, uid)
};

using ReqPacketResume = ReqPacketCommon;
using ReqPacketGetSpecVersion = ReqPacketCommon;
using ReqPacketGetSpec = ReqPacketCommon;
using ReqPacketGetUser = ReqPacketPlayer;
using ReqPacketGetPost = ReqPacketPlayer;

// The base comes first in the braces, as in ReqPacketSetUser{{}, data}, and so it does for the
// other requests with a field of their own.
struct ReqPacketSetUser : ReqPacketPlayer {
  PlayerData data;
  JSON_MEMBERS_AFTER(ReqPacketPlayer, data)
};

// Serves both the check and the setting of a name, so a change here alters both requests.
struct ReqPacketSetNickname : ReqPacketPlayer {
  std::string nickname;
  JSON_MEMBERS_AFTER(ReqPacketPlayer, nickname)
};
using ReqPacketCheckNickname = ReqPacketSetNickname;

struct ReqPacketGetNickname : ReqPacketPlayer {
  int target_uid = 0;
  JSON_MEMBERS_AFTER(ReqPacketPlayer, target_uid)
};

struct ReqPacketClaimPost : ReqPacketPlayer {
  int pid = 0;
  JSON_MEMBERS_AFTER(ReqPacketPlayer, pid)
};

struct ReqPacketRedeem : ReqPacketPlayer {
  std::string coupon_code;
  JSON_MEMBERS_AFTER(ReqPacketPlayer, coupon_code)
};

struct ResPacket {
  // Stricter than the transport's own test: a 204 or 304 is received, yet does not equal this.
  static constexpr int kOk = 200;

  int status_code = 0;  // the HTTP status, whatever the body said
  JSON_MEMBERS(status_code)
};
using ResPacketSetUser = ResPacket;

struct ResPacketResume : ResPacket {
  double timeStamp = 0;  // the server clock, in milliseconds since 1970
  JSON_MEMBERS_AFTER(ResPacket, timeStamp)
};

// An empty token marks a failed login, so the default stands for failure when the reply leaves it
// out.
struct ResPacketLogin : ResPacket {
  double timeStamp = 0;
  std::string token;
  int uid = 0;
  JSON_MEMBERS_AFTER(ResPacket, timeStamp, token, uid)
};

// One entry of the version list: a key and the version that goes with it.
struct SpecVersion {
  std::string spec_key;
  int version = 0;
  JSON_MEMBERS(spec_key, version)
};

struct ResPacketGetSpecVersion : ResPacket {
  std::vector<SpecVersion> spec_version;
  JSON_MEMBERS_AFTER(ResPacket, spec_version)
};

struct ResPacketGetSpec : ResPacket {
  GameSpec data;
  JSON_MEMBERS_AFTER(ResPacket, data)
};

struct ResPacketGetUser : ResPacket {
  PlayerData data;  // not valid when the server holds no save
  JSON_MEMBERS_AFTER(ResPacket, data)
};

struct ResPacketGetNickname : ResPacket {
  // The default result of 0 differs from this, so a reply that has no result is not taken as
  // accepted.
  static constexpr int kAccepted = 1;

  int result = 0;
  std::string nickname;
  JSON_MEMBERS_AFTER(ResPacket, result, nickname)
};
using ResPacketCheckNickname = ResPacketGetNickname;
using ResPacketSetNickname = ResPacketGetNickname;

struct ResPacketGetPost : ResPacket {
  std::vector<Post> data;
  JSON_MEMBERS_AFTER(ResPacket, data)
};

// The post box pays only if this pid equals the one it asked to claim.
struct ResPacketClaimPost : ResPacket {
  int pid = 0;
  JSON_MEMBERS_AFTER(ResPacket, pid)
};

struct ResPacketDataRedeem {
  std::string reward_type;
  // Text rather than a number, so the redeem code parses it and treats what does not parse as 0.
  std::string reward_amount;  // should hold a whole number
  JSON_MEMBERS(reward_type, reward_amount)
};

struct ResPacketRedeem : ResPacket {
  // Only the first entry is paid; an empty list counts as a failed redeem.
  std::vector<ResPacketDataRedeem> data;
  JSON_MEMBERS_AFTER(ResPacket, data)
};

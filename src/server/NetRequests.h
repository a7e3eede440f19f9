#pragma once

#include <string>
#include <string_view>

#include "server/NetworkManager.h"
#include "server/Packets.h"

// One builder for each thing that the game asks of its server, but for the login, which is the transport's own:
//
//   NetRequestClaimPost::Post([this](const auto& reply) { if (reply) Grant(reply->pid); }, post.pid);

struct NetRequsetResume {
  static constexpr std::string_view subUrl = "resume";
  static void Post(ReplyHandler<ResPacketResume> handler);
};

struct NetRequsetGetSpecVersion {
  static constexpr std::string_view subUrl = "spec/getSpecVersion";
  static void Post(ReplyHandler<ResPacketGetSpecVersion> handler);
};

struct NetRequsetGetSpec {
  static constexpr std::string_view subUrl = "spec/getSpec";
  // The reply is read to the letter by the balance data's own rules, so it comes as text.
  static void Post(std::function<void(std::optional<std::string_view>)> handler);
};

struct NetRequestGetUser {
  static constexpr std::string_view subUrl = "data/getUserData";
  static void Post(ReplyHandler<ResPacketGetUser> handler);
};

struct NetRequestSetUser {
  static constexpr std::string_view subUrl = "data/setUserData";
  static void Post(ReplyHandler<ResPacketSetUser> handler, const PlayerData& data);
};

struct NetRequestCheckNickname {
  static constexpr std::string_view subUrl = "data/checkName";
  static void Post(ReplyHandler<ResPacketCheckNickname> handler, const std::string& name);
};

struct NetRequestSetNickname {
  static constexpr std::string_view subUrl = "data/setName";
  static void Post(ReplyHandler<ResPacketSetNickname> handler, const std::string& name);
};

struct NetRequestGetNickname {
  static constexpr std::string_view subUrl = "data/getName";
  static void Post(ReplyHandler<ResPacketGetNickname> handler, int targetUid);
};

struct NetRequestGetPost {
  static constexpr std::string_view subUrl = "post/get";
  static void Post(ReplyHandler<ResPacketGetPost> handler);
};

struct NetRequestClaimPost {
  static constexpr std::string_view subUrl = "post/claim";
  static void Post(ReplyHandler<ResPacketClaimPost> handler, int pid);
};

struct NetRequestRedeem {
  static constexpr std::string_view subUrl = "cs/preOrder";
  static void Post(ReplyHandler<ResPacketRedeem> handler, const std::string& code);
};

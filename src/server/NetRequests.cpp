/*
 * Pairs each request record with its path and hands both to the single NetworkManager, so the
 * builders keep no state. The reply type is deduced from the handler's type, which is why no call
 * names it. Records based on ReqPacketPlayer take the token and uid at the moment of the call, so
 * these posts belong after a login.
 */
#include "server/NetRequests.h"

void NetRequsetResume::Post(ReplyHandler<ResPacketResume> handler) {
  NetworkManager::Instance().Post(subUrl, ReqPacketResume(), std::move(handler));
}

void NetRequsetGetSpecVersion::Post(ReplyHandler<ResPacketGetSpecVersion> handler) {
  NetworkManager::Instance().Post(subUrl, ReqPacketGetSpecVersion(), std::move(handler));
}

void NetRequsetGetSpec::Post(std::function<void(std::optional<std::string_view>)> handler) {
  // Text arrives even if it is not valid JSON; only a failed transport gives none.
  NetworkManager::Instance().PostForText(subUrl, ReqPacketGetSpec(), std::move(handler));
}

void NetRequestGetUser::Post(ReplyHandler<ResPacketGetUser> handler) {
  NetworkManager::Instance().Post(subUrl, ReqPacketGetUser(), std::move(handler));
}

void NetRequestSetUser::Post(ReplyHandler<ResPacketSetUser> handler, const PlayerData& data) {
  // The empty braces build the base, whose constructor fills in the player. The record becomes
  // JSON before Post returns, so the caller may change its data afterwards.
  NetworkManager::Instance().Post(subUrl, ReqPacketSetUser{{}, data}, std::move(handler));
}

void NetRequestCheckNickname::Post(ReplyHandler<ResPacketCheckNickname> handler, const std::string& name) {
  NetworkManager::Instance().Post(subUrl, ReqPacketCheckNickname{{}, name}, std::move(handler));
}

void NetRequestSetNickname::Post(ReplyHandler<ResPacketSetNickname> handler, const std::string& name) {
  NetworkManager::Instance().Post(subUrl, ReqPacketSetNickname{{}, name}, std::move(handler));
}

void NetRequestGetNickname::Post(ReplyHandler<ResPacketGetNickname> handler, int targetUid) {
  // Two ids travel here: the base's uid says who asks, and target_uid whose name is wanted.
  NetworkManager::Instance().Post(subUrl, ReqPacketGetNickname{{}, targetUid}, std::move(handler));
}

void NetRequestGetPost::Post(ReplyHandler<ResPacketGetPost> handler) {
  NetworkManager::Instance().Post(subUrl, ReqPacketGetPost(), std::move(handler));
}

void NetRequestClaimPost::Post(ReplyHandler<ResPacketClaimPost> handler, int pid) {
  NetworkManager::Instance().Post(subUrl, ReqPacketClaimPost{{}, pid}, std::move(handler));
}

void NetRequestRedeem::Post(ReplyHandler<ResPacketRedeem> handler, const std::string& code) {
  NetworkManager::Instance().Post(subUrl, ReqPacketRedeem{{}, code}, std::move(handler));
}

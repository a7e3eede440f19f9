#pragma once

#include <set>

#include "server/windows/PostBoxElement.h"
#include "ui/popup/Popup.h"

struct ResPacketGetPost;

// Lists the rewards that the server and the save hold for the player. Each is paid once the server confirms its claim.
class PopupPostbox final : public PopupOf<Popup::Type::Postbox> {
 public:
  void Open() override;

 private:
  using Entry = PostBoxElement::Entry;

  void Build() override;
  void UpdateView();
  // A failed request goes once more with a fresh token, unless it was `renewed` already.
  void RequestGetPost(bool renewed);
  void OnHandleGetPost(const std::optional<ResPacketGetPost>& reply);
  void ShowEntries(const std::vector<Entry>& entries);
  void RequestClaimPost(const Entry& entry);
  void OnClaimConfirmed(const Entry& entry);

  // The pids whose claim is under way.
  std::set<int> requestedPost;
  std::array<PostBoxElement*, 20> postBoxElements{};
  Node *loadingRect = nullptr, *mainRect = nullptr, *showOnEmpty = nullptr;
  // When the list was last asked for.
  std::optional<DateTime> lastUpdate;
};

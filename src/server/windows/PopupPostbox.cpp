/*
 * Fills a fixed set of rows with the server's posts and the save's own, and pays a post after its
 * claim is confirmed. Opening asks for the list unless it was asked for recently; a tap on a row
 * sends a claim, and a confirmed claim is paid and then asks for the list again. Both requests
 * answer a failure by renewing the token, but only the list is asked for again by itself.
 */
#include "server/windows/PopupPostbox.h"

#include <cmath>
#include <limits>

#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "data/PlayerDataManager.h"
#include "server/NetRequests.h"
#include "server/NetworkManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Diorama.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/NotificationView.h"

namespace {

// Reopening within this time shows the rows as they are. If the list was asked for at second 100,
// opening at 108 keeps it and opening at 111 asks anew.
constexpr TimeSpan kListLasts = TimeSpan::FromSeconds(10);

std::optional<CurrencyType> CurrencyOf(ePostId id) {
  switch (id) {
    case ePostId::Heart: return CurrencyType::Heart;
    case ePostId::Gem: return CurrencyType::Jewel;
    case ePostId::Foot: return CurrencyType::FootPrint;
    case ePostId::Clam: return CurrencyType::Clam;
    // A kind without a currency, such as Package, makes ProcessReward stop before it pays.
    default: return std::nullopt;
  }
}

// A server may send any number; only a whole one above 0 pays.
std::optional<int64_t> PaidAmount(const Post& post) {
  constexpr double kLargest = std::numeric_limits<int>::max();
  // The range test is negated as a whole so that NaN, which fails every comparison, is refused
  // too. An amount of 2.5 fails because its truncation is 2, and 3000000000 because it exceeds the
  // largest int.
  if (!(post.amount > 0 && post.amount <= kLargest) || std::trunc(post.amount) != post.amount) return std::nullopt;
  return static_cast<int64_t>(post.amount);
}

// Nothing is shown unless Receive accepts the claim, so the reward window always stands for a
// payment that was made.
void ProcessReward(const Post& post, bool fromSave) {
  const auto currency = CurrencyOf(post.item_id);
  const auto amount = PaidAmount(post);
  // Hearts that come by post do not count as earned.
  if (!currency || !amount || !Player().Receive(Claim::OfPost(post.pid, *currency, *amount, fromSave), "post")) {
    return;
  }
  PopupReward::Show(ResourceManager::GetPostBoxItemSprite(post.item_id), PopupReward::AmountText(*currency, *amount));
}

View EmptyBox() {
  return kit::Column({
                         kit::Vignette("services_postbox", {kit::Figure("cat02_00", {105, 12}, 1.45f)}),
                         kit::Label("post_empty_heading", theme::kHeading),
                         kit::Label("post_empty_content", theme::Sized(theme::kNote, 22)),
                     })
      .Justified(Align::Center)
      .Fill(30);
}

}  // namespace

void PopupPostbox::Build() {
  const View rows = kit::Column({}).Spacing(12);
  // The rows are made once and reused: each new list binds entries to them instead of creating
  // nodes.
  for (PostBoxElement*& row : postBoxElements) {
    row = &rows.node().AddChild<PostBoxElement>("post");
    row->OnClickReward.Connect(this, &PopupPostbox::RequestClaimPost);
  }
  // The list, the empty note and the spinner share one well. UpdateView and ShowEntries switch
  // between them.
  Window("post_title", {.height = 860})
      .Column({kit::Well({
                             kit::Scroll(rows).As(FIELD(mainRect)),
                             EmptyBox().As(FIELD(showOnEmpty)),
                             kit::Spinner().Tint(theme::kCoral).At(anchor::kCenter).As(FIELD(loadingRect)),
                         })
                   .Grow()});
}

void PopupPostbox::Open() {
  Popup::Open();
  if (!lastUpdate || GameMain::ServerDateTime() - *lastUpdate > kListLasts) UpdateView();
}

void PopupPostbox::UpdateView() {
  // Counts from the request, not the reply, so reopening while a reply is pending does not ask
  // twice within the limit.
  lastUpdate = GameMain::ServerDateTime();
  showOnEmpty->SetActive(false);
  loadingRect->SetActive(true);
  RequestGetPost(false);
}

// `renewed` bounds the retries. The first failure renews the token and calls this with true; a
// second goes on to OnHandleGetPost without a reply. RenewToken calls back even when it fails, so
// the spinner is still taken down in that case.
void PopupPostbox::RequestGetPost(bool renewed) {
  NetRequestGetPost::Post([this, renewed](const auto& reply) {
    // Another device of the player's that signed in since has taken this one's token, which a fresh one replaces.
    if (!reply && !renewed) return NetworkManager::Instance().RenewToken([this] { RequestGetPost(true); });
    OnHandleGetPost(reply);
  });
}

void PopupPostbox::OnHandleGetPost(const std::optional<ResPacketGetPost>& reply) {
  std::vector<Entry> entries;
  if (reply) {
    for (const Post& post : reply->data) entries.push_back({post});
    for (const Post& post : Player().GetLocalPosts()) entries.push_back({post, true});
    // Needs a reply: after a failure the entries are empty as well, but that does not show that no
    // post is waiting.
    if (entries.empty()) NotificationView::Hide("post");
  }
  ShowEntries(entries);
}

void PopupPostbox::ShowEntries(const std::vector<Entry>& entries) {
  loadingRect->SetActive(false);
  showOnEmpty->SetActive(entries.empty());
  mainRect->SetActive(!entries.empty());
  for (size_t index = 0; index < postBoxElements.size(); ++index) {
    // Rows past the end of the list are bound to nothing, which hides them. Entries past the
    // twentieth get no row, and the save's posts come last.
    postBoxElements[index]->Bind(index < entries.size() ? std::optional(entries[index]) : std::nullopt);
  }
}

void PopupPostbox::RequestClaimPost(const Entry& entry) {
  // The insert fails while a claim for this pid is under way, so a second tap sends nothing.
  if (!requestedPost.insert(entry.post.pid).second) return;
  Hud().ShowLoading();
  // The entry is captured by copy, since its row may be bound to another post before the reply
  // comes.
  const auto OnHandleClaimPost = [this, entry](const auto& reply) {
    // Done for every outcome, or the post could not be claimed again after a failure.
    requestedPost.erase(entry.post.pid);
    // So that the next tap goes with a token that the server takes. The claim is not sent again unasked.
    if (!reply) NetworkManager::Instance().RenewToken([] {});
    // All three must hold: a reply, the same pid echoed back, and a status of exactly 200. A 304
    // gets through the transport but does not pay.
    if (reply && reply->pid == entry.post.pid && reply->status_code == ResPacket::kOk) OnClaimConfirmed(entry);
  };
  NetRequestClaimPost::Post(OnHandleClaimPost, entry.post.pid);
}

void PopupPostbox::OnClaimConfirmed(const Entry& entry) {
  // The row stays until the next list arrives, and may have been claimed before.
  if (entry.local &&
      std::ranges::find(Player().GetLocalPosts(), entry.post.pid, &Post::pid) == Player().GetLocalPosts().end()) {
    return Hud().HideLoading();
  }
  ProcessReward(entry.post, entry.local);
  Hud().HideLoading();
  UpdateView();
}

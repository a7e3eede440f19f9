#include "server/windows/PopupPostbox.h"

#include <cmath>
#include <limits>

#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "data/PlayerDataManager.h"
#include "server/NetRequests.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Diorama.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/NotificationView.h"

namespace {

constexpr TimeSpan kListLasts = TimeSpan::FromSeconds(10);

std::optional<CurrencyType> CurrencyOf(ePostId id) {
  switch (id) {
    case ePostId::Heart: return CurrencyType::Heart;
    case ePostId::Gem: return CurrencyType::Jewel;
    case ePostId::Foot: return CurrencyType::FootPrint;
    case ePostId::Clam: return CurrencyType::Clam;
    default: return std::nullopt;
  }
}

// A server may send any number; only a whole one above 0 pays.
std::optional<int64_t> PaidAmount(const Post& post) {
  constexpr double kLargest = std::numeric_limits<int>::max();
  if (!(post.amount > 0 && post.amount <= kLargest) || std::trunc(post.amount) != post.amount) return std::nullopt;
  return static_cast<int64_t>(post.amount);
}

void ProcessReward(const Post& post) {
  const auto currency = CurrencyOf(post.item_id);
  const auto amount = PaidAmount(post);
  if (!currency || !amount) return;
  // Hearts that come by post do not count as earned.
  Player().AddCurrency(*currency, *amount, currency == CurrencyType::Jewel ? "post" : "",
                       currency != CurrencyType::Heart);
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
  for (PostBoxElement*& row : postBoxElements) {
    row = &rows.node().AddChild<PostBoxElement>("post");
    row->OnClickReward.Connect(this, &PopupPostbox::RequestClaimPost);
  }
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
  lastUpdate = GameMain::ServerDateTime();
  showOnEmpty->SetActive(false);
  loadingRect->SetActive(true);
  NetRequestGetPost::Post([this](const auto& reply) { OnHandleGetPost(reply); });
}

void PopupPostbox::OnHandleGetPost(const std::optional<ResPacketGetPost>& reply) {
  std::vector<Entry> entries;
  if (reply) {
    for (const Post& post : reply->data) entries.push_back({post});
    for (const Post& post : Player().GetLocalPosts()) entries.push_back({post, true});
    if (entries.empty()) NotificationView::Hide("post");
  }
  ShowEntries(entries);
}

void PopupPostbox::ShowEntries(const std::vector<Entry>& entries) {
  loadingRect->SetActive(false);
  showOnEmpty->SetActive(entries.empty());
  mainRect->SetActive(!entries.empty());
  for (size_t index = 0; index < postBoxElements.size(); ++index) {
    postBoxElements[index]->Bind(index < entries.size() ? std::optional(entries[index]) : std::nullopt);
  }
}

void PopupPostbox::RequestClaimPost(const Entry& entry) {
  if (!requestedPost.insert(entry.post.pid).second) return;
  Hud().ShowLoading();
  const auto OnHandleClaimPost = [this, entry](const auto& reply) {
    requestedPost.erase(entry.post.pid);
    if (reply && reply->pid == entry.post.pid && reply->status_code == ResPacket::kOk) OnClaimConfirmed(entry);
  };
  NetRequestClaimPost::Post(OnHandleClaimPost, entry.post.pid);
}

void PopupPostbox::OnClaimConfirmed(const Entry& entry) {
  if (entry.local) {
    std::vector<Post>& posts = Player().GetLocalPosts();
    const auto saved = std::ranges::find(posts, entry.post.pid, &Post::pid);
    // The row stays until the next list arrives, and may have been claimed before.
    if (saved == posts.end()) return Hud().HideLoading();
    posts.erase(saved);
  }
  ProcessReward(entry.post);
  Hud().HideLoading();
  UpdateView();
}

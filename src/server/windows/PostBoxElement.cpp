/*
 * Lays out one reusable row and fills it from whatever entry is bound to it. Awake builds the row
 * hidden, Bind stores an entry and shows or hides the row, and UpdateView writes the post into the
 * labels. A tap only raises a signal with the entry, so the claim itself is up to the listener.
 */
#include "server/windows/PostBoxElement.h"

#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "core/util/Utils.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kIconEdge = 70;

// A kind that this version does not know is worded as a parcel.
std::string OrDefault(const std::string& text, std::string_view keyPattern, ePostId id) {
  // Relies on Heart being the first and Package the last kind in ePostId; a kind added outside
  // that range would be worded as Package.
  const bool known = id >= ePostId::Heart && id <= ePostId::Package;
  // The post's own text wins. Otherwise the kind's number goes into the pattern, so a kind
  // numbered 3 looks up "post_box_item_title_3".
  return text.empty() ? ToLocalizedString(Format(keyPattern, static_cast<int>(known ? id : ePostId::Package))) : text;
}

}  // namespace

void PostBoxElement::Awake() {
  using namespace theme;
  const View stamp =
      View()
          .Size(104, 118)
          .Background("services_stamp")
          .With({
              kit::Picture().As(FIELD(icon)).CenteredAt(anchor::kCenter, {0, 13}),
              kit::Label({}, OneLine(Sized(kSmall, 18))).As(FIELD(amount)).Size(88, 24).At(anchor::kBottom, {0, 11}),
          });
  // Title and content may be the server's own words, so their labels take the text verbatim.
  const View words = kit::Column({
      kit::Label({}, Verbatim(Left(Sized(kBody, 23)))).As(FIELD(title)),
      kit::Label({}, Verbatim(Left(kNote))).As(FIELD(content)),
      kit::Row({
                   kit::Picture("icon_clock", 24),
                   kit::Label({}, Left(Sized(kSmall, 18))).As(FIELD(expriationDate)).Grow(),
                   kit::Button("post_claim")
                       .Named("buttonGetReward")
                       .Size(160, 64)
                       .Grow(0)
                       .OnClick(this,
                                [this] {
                                  // Reads the entry at the time of the tap, so a row that was
                                  // bound again reports its current post, and an unbound one
                                  // reports nothing.
                                  if (BindedData) OnClickReward.Raise(*BindedData);
                                }),
               })
          .Spacing(kit::kTightGap),
  });
  View(node()).Row({stamp, words.Spacing(4).Grow()}).Background("ui_round").Spacing(16).Padding(14).Hidden();
}

void PostBoxElement::Bind(std::optional<Entry> entry) {
  // Stored before the view is updated, since UpdateView is given the stored post.
  BindedData = std::move(entry);
  SetActive(BindedData.has_value());
  if (BindedData) UpdateView(BindedData->post);
}

void PostBoxElement::UpdateView(const Post& post) {
  icon->SetSprite(ResourceManager::GetPostBoxItemSprite(post.item_id));
  Utils::SetNativeSize(*icon, kIconEdge);
  // For display only; what is paid is worked out separately when the claim is confirmed.
  amount->SetText("x" + N0(SaturateCast<int64_t>(post.amount)));
  title->SetText(OrDefault(post.title, "post_box_item_title_{0}", post.item_id));
  content->SetText(OrDefault(post.content, "post_box_item_content_{0}", post.item_id));
  // Measured against the server's clock, so a wrong clock on the device does not change the days
  // left once a login has set it.
  const TimeSpan left = Utils::ConvertFromUnixTimestamp(post.expire_date) - GameMain::ServerDateTime();
  // The cast drops the fraction: 36 hours left read as 1 day, and anything under 24 hours as 0.
  expriationDate->SetText(Localized("ui_post_remain_expire_date", static_cast<int64_t>(left.TotalDays())));
}

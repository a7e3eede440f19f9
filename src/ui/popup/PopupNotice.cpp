/*
 * Lays out both pages of the notice window at once and switches between them by hiding the one not
 * chosen. Build stores the page nodes in tab order, so a tab's id is also its page's index.
 * OnClickTab records the id and UpdateView applies it to tabs and pages. The index is kept when
 * the window closes, so the next opening returns to the page last chosen.
 */
#include "ui/popup/PopupNotice.h"

#include "core/GameConfiguration.h"
#include "engine/platform/Links.h"
#include "ui/kit/Diorama.h"
#include "ui/widgets/NotificationView.h"

namespace {

View Point(Sprite icon, std::string_view key) {
  return kit::Row(
      {kit::Picture(icon, 48), kit::Label(key, theme::Left(theme::Sized(theme::kBody, 21))).Height(66).Grow()});
}

// Both pages pass through here, so that heading and points keep the same layout whichever tab is
// chosen.
View Page(View picture, std::string_view headingKey, const Views& points) {
  return kit::Column({picture, kit::Label(headingKey, theme::kHeading).Height(40), kit::Well(points).Spacing(4)});
}

View WelcomePage() {
  const View picture = kit::Picture("notice_meadow")
                           .With({
                               kit::Figure("cat02_00", {-195, 22}, 1.15f),
                               kit::Figure("cat01_00", {-100, 12}, 1.25f),
                               kit::Figure("dog00_00", {10, 14}, 1.4f),
                               kit::Figure("cat04_00", {120, 12}, 1.25f),
                               kit::Figure("cat03_00", {210, 24}, 1.1f),
                           });
  return Page(picture, "notice_welcome_heading",
              {Point("icon_heart", "notice_welcome_1"), Point("icon_foot", "notice_welcome_2"),
               Point("icon_event", "notice_welcome_3")});
}

View TipsPage() {
  const View picture = kit::Picture("notice_shore")
                           .With({
                               kit::Figure("deco23_2", {-185, 26}, 0.62f),
                               kit::Figure("deco24_3", {170, 16}, 0.85f),
                               kit::Figure("cat05_00", {-60, 14}, 1.2f),
                               kit::Figure("cat07_00", {45, 18}, 1.15f),
                           });
  return Page(picture, "notice_tips_heading",
              {Point("icon_finger", "notice_tips_1"), Point("icon_catnip", "notice_tips_2"),
               Point("icon_clock", "notice_tips_3")});
}

}  // namespace

void PopupNotice::Build() {
  Window("notice_title", {.ribbon = kit::Ribbon::Sky})
      .Column({
          kit::Tabs({"notice_tab_welcome", "notice_tab_tips"}).As(FIELD(tabs)),
          WelcomePage().As(rectTransforms[0], "pageWelcome"),
          TipsPage().As(rectTransforms[1], "pageTips"),
          kit::IconButton("icon_friends", "notice_link", kit::Sky)
              .As(FIELD(buttonLink))
              .OnClick(this, &PopupNotice::OnClickLink),
      });
  // Comes after the column, since tabs is null until the tab bar has been made and bound to it.
  tabs->onTap.Connect(this, &PopupNotice::OnClickTab);
}

void PopupNotice::Open() {
  Popup::Open();
  // Build hides neither page, so the first opening relies on this to leave just one showing.
  UpdateView();
  NotificationView::Hide("notice");
}

void PopupNotice::OnClickTab(int id) {
  tabIndex = id;
  UpdateView();
}

void PopupNotice::OnClickLink() { Links::Open(GameConfiguration::GlobalSetting::SocialURL); }

void PopupNotice::UpdateView() {
  tabs->Select(tabIndex);
  // The index is compared and then raised: with tabIndex 1, the first page tests 0 == 1 and hides,
  // the second 1 == 1 and shows.
  for (int index = 0; Node * page : rectTransforms) page->SetActive(index++ == tabIndex);
}

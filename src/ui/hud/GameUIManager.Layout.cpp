#include "ui/hud/GameUIManager.h"
#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialModel.h"
#include "ui/hud/SwipeButton.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"

// The menu keeps to the lawn above and below the house, and leaves the path in the middle to the queue.
namespace {

constexpr float kMargin = 12;
constexpr float kMenuTop = 88;
constexpr float kMenuGap = 8;
constexpr float kMainButtonWidth = 198;
constexpr float kMainButtonHeight = 92;

View InSafeArea(const Views& children) { return View().Fill().Add<SafeAreaRect>().With(children); }

View Counter(Sprite icon, float width, Text*& amount, Node*& target) {
  return View()
      .Background("ui_pill_outlined", theme::kCream)
      .Size(width, 50)
      .With({
          kit::Label({}, theme::Right(theme::kNumber)).Fill({48, 2, 16, 2}).Named("amount").Bind(amount),
          kit::Picture(icon, 52).CenteredAt(anchor::kLeft, {20, 0}).Bind(target),
      });
}

// Opens a window, which answers what the badge has announced.
View MenuButton(GameUIManager* owner, Sprite icon, std::string_view key, Popup::Type window,
                const std::string& badge = {}) {
  const View button = kit::RoundButton(icon, key).OnClick(owner, [window, badge] {
    // The post's badge stays for as long as there is mail.
    if (!badge.empty() && window != Popup::Type::Postbox) NotificationView::Hide(badge);
    PopupManager::OpenPopup(window);
  });
  return badge.empty() ? button : button.With({kit::Badge(badge, {-16, -14})});
}

View BadgedButton(Sprite icon, std::string_view key, std::string badge) {
  return kit::RoundButton(icon, key).With({kit::Badge(std::move(badge), {-16, -14})});
}

View MainButton(Sprite icon, std::string_view key, kit::Style style) {
  const View button = kit::Button(key, style).Size(kMainButtonWidth, kMainButtonHeight).Padding({14, 26, 14, 14});
  return button.With({kit::Picture(icon, 54).CenteredAt(anchor::kTop, {0, -2})});
}

View MenuRow(const Views& buttons) { return kit::Row(buttons).Spacing(kMenuGap); }

View CatnipShower() {
  return View()
      .At(anchor::kTop, {0, 40})
      .Add<ParticleSystem>(ParticleSystem::Settings{
          .sprites = {"icon_catnip"},
          .rate = 22,
          .area = {Screen::kCanvasWidth + 120, 0},
          .seconds = {3.2f, 4.2f},
          .speed = {260, 420},
          .degrees = {255, 285},
          .scale = {0.45f, 0.9f},
          .spin = {-160, 160},
          .playOnEnable = false,
      });
}

View LoadingSign() {
  const View paws = kit::Picture("hud_spinner");
  tween::Rotate(paws.node(), -360, 1.6f).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  return kit::Dim().With({paws});
}

}  // namespace

void GameUIManager::Awake() {
  kit::CanvasIn(node(), "UICanvas", theme::order::kHud)
      .Bind(UICanvas)
      .With({
          CatnipShower().As(FIELD(FXCatnipShower)),
          InSafeArea({SwipeButton::AllFour().As(FIELD(swipeButtonRoot)), BuildLeftMenu(), BuildRightMenu(),
                      BuildBottomBar(),
                      View().CenteredAt(anchor::kTopLeft, {kMargin + 44, -kMenuTop - 144}).As(FIELD(passUITarget))}),
      });
  kit::CanvasIn(node(), "CurrencyCanvas", theme::order::kCurrency)
      .Bind(CurrencyCanvas)
      .With({
          InSafeArea({BuildCounters()}),
          View().Fill().As(FIELD(FXRoot)),
      });
  kit::CanvasIn(node(), "LoadingCanvas", theme::order::kSystem).Bind(LoadingCanvas).With({LoadingSign()}).Hidden();
  kit::CanvasIn(node(), "AlertCanvas", theme::order::kAlert).With({BuildAlert()});
  tutorialModel = &node().AddChild<TutorialModel>("TutorialModel");

}

View GameUIManager::BuildCounters() {
  Node* jewelIcon = nullptr;
  return kit::Row({
                      Counter("icon_heart", 216, heartUI, heartUITarget).As(FIELD(hertUIRoot)),
                      Counter("icon_foot", 160, footPrintUI, footUITarget).As(FIELD(footPrintUIRoot)),
                      Counter("icon_jewel", 160, jewelUI, jewelIcon).As(FIELD(jewelUIRoot)).Hidden(),
                      Counter("icon_clam", 160, clamUI, clamUITarget).As(FIELD(clamUIRoot)),
                  })
      .Spacing(18)
      .At(anchor::kTopLeft, {kMargin + 10, -24});
}

View GameUIManager::BuildLeftMenu() {
  using enum Popup::Type;
  const View event = BadgedButton("icon_event", "hud_event", "season_event").As(FIELD(buttonSeasonalEvent));
  seasonalCurrencyUITarget = event.OnClick(this, &GameUIManager::OnClickSeasonalEvent).node().Find("icon");
  const auto onClickGuide = [this] {
    NotificationView::Hide("guide");
    OnClickGuide();
  };
  return kit::Column({
                         MenuRow({
                             MenuButton(this, "icon_shop", "hud_shop", Shop, "shop").As(FIELD(buttonShop)),
                             BadgedButton("icon_guide", "hud_guide", "guide")
                                 .Add<TutorialButton>("hud_guide")
                                 .As(FIELD(buttonGuide))
                                 .OnClick(this, onClickGuide),
                             MenuButton(this, "icon_quest", "hud_quests", Quest, "quest").As(FIELD(buttonQuest)),
                         }),
                         MenuRow({
                             MenuButton(this, "icon_pass_book", "hud_pass", Pass, "pass").As(FIELD(buttonPass)),
                             BadgedButton("icon_attendance", "hud_attendance", "attendance")
                                 .As(FIELD(buttonAttendance))
                                 .OnClick(this, &GameUIManager::OnClickAttendance),
                             kit::Stack({event}).As(FIELD(seasonalUIRoot)),
                         }),
                     })
      .Spacing(12)
      .Aligned(Align::Start)
      .At(anchor::kTopLeft, {kMargin, -kMenuTop});
}

View GameUIManager::BuildRightMenu() {
  using enum Popup::Type;
  const View backpack = MenuButton(this, "icon_backpack", "hud_backpack", Backpack).As(FIELD(buttonBackpack));
  backpackUITarget = backpack.node().Find("icon");
  return kit::Column(
             {
                 MenuButton(this, "icon_settings", {}, Settings).Height(72).As(FIELD(buttonSettings)),
                 MenuRow({
                             kit::RoundButton("icon_camera", "hud_photo")
                                 .As(FIELD(buttonScreenShot))
                                 .OnClick(this, &GameUIManager::OnClickScreenShot),
                             MenuButton(this, "icon_notice", "hud_notice", Notice, "notice").As(FIELD(buttonNotice)),
                             MenuButton(this, "icon_post", "hud_post", Postbox, "post").As(FIELD(buttonPost)),
                         })
                     .Padding({0, 4, 0, 12}),
                 MenuRow({MenuRow({}).As(FIELD(staffUIRoot)), kit::Stack({backpack}).As(FIELD(backpackUIRoot))}),
             })
      .Spacing(0)
      .Aligned(Align::End)
      .At(anchor::kTopRight, {-kMargin, -12});
}

View GameUIManager::BuildBottomBar() {
  const View gauge = kit::Bar(theme::kCoral).Size(kMainButtonWidth - 44, 22).CenteredAt(anchor::kBottom, {0, 4});
  promoteGauge = &gauge.As(FIELD(promoteGaugeRoot)).Hidden().node().Get<Gauge>()->fill;
  return View()
      .Fill({kMargin, 0, kMargin, 22})
      .With({
          MenuRow({
                      MainButton("icon_catalogue", "hud_catalogue", kit::Cream)
                          .With({kit::Badge("order")})
                          .Add<TutorialButton>("hud_catalogue")
                          .As(FIELD(buttonOrder))
                          .OnClick(this, &GameUIManager::OnClickOpenPopupOrder),
                      MenuButton(this, "icon_album", "hud_album", Popup::Type::Collection, "collection")
                          .As(FIELD(buttonCollections)),
                  })
              .At(anchor::kBottomLeft),
          MenuRow({
                      BadgedButton("icon_catnip", "hud_catnip", "catnip_boost")
                          .As(FIELD(buttonPromoteFast))
                          .OnClick(this, &GameUIManager::OnClickPromoteFast),
                      // In a holder without a layout, where the promotion's picture can rise.
                      View()
                          .Size(kMainButtonWidth, kMainButtonHeight)
                          .With({
                              MainButton("icon_invite", "hud_promote", kit::Primary)
                                  .With({gauge})
                                  .As(FIELD(buttonPromote))
                                  .OnClick(this, &GameUIManager::OnClickPromote)
                                  .Add<TutorialButton>("hud_promote", PROMOTE_PRESS_COUNT + 1),
                          }),
                  })
              .At(anchor::kBottomRight),
      });
}

View GameUIManager::BuildAlert() {
  const View line = kit::Row({kit::Label({}, theme::Colored(theme::kBody, theme::kCream)).As(FIELD(alertText))});
  line.Background("ui_round", theme::kInk.WithAlpha(0.94f)).Padding({28, 18});
  return kit::Row({line}).Width(660).CenteredAt(anchor::kCenter, {0, 200}).As(FIELD(alertRoot)).Hidden();
}

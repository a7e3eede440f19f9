/*
 * Builds the whole display in Awake, as a set of canvases whose sorting orders decide what covers
 * what. The Build methods return trees of views and, on the way, store the nodes, buttons and
 * texts in the manager's fields. The rest of the class uses those fields without null checks, so
 * Awake has to run before Initialize and before the first call through Hud(). Small helpers above
 * it give buttons, counters and signs their common look.
 */
#include "ui/hud/GameUIManager.h"
#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialModel.h"
#include "server/windows/PopupNetworkError.h"
#include "staff/dogs/Staff.h"
#include "staff/dogs/StaffUIElement.h"
#include "ui/hud/SwipeButton.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"
#include "world/places/Lab.h"
#include "world/places/LockedPlace.h"

// The menu keeps to the lawn above and below the house, and leaves the path in the middle to the queue.
namespace {

// Distances are kept positive here, and negated where they are measured down from a top anchor or
// in from the right edge.
constexpr float kMargin = 12;
constexpr float kMenuTop = 88;
constexpr float kRestIndicatorsBottom = 146;
constexpr float kMenuGap = 8;
constexpr float kRightMenuWidth = 188;
constexpr float kMainButtonWidth = 198;
constexpr float kMainButtonHeight = 92;

// It lies over the world, and a tap on it, which opens nothing, does not reach what lies beneath.
View Counter(Sprite icon, float width, Text*& amount, Node*& target) {
  // Fills the caller's amount and target with the new nodes. The 52-wide icon is centred 20 from
  // the left edge, so it reaches from -6 to 46, and the text's inset of 48 keeps long amounts
  // clear of it.
  return View()
      .Background("ui_pill_outlined", theme::kCream)
      .Size(width, 50)
      .Solid()
      .With({
          kit::Label({}, theme::Right(theme::kNumber)).Fill({48, 2, 16, 2}).Named("amount").Bind(amount),
          kit::Picture(icon, 52).CenteredAt(anchor::kLeft, {20, 0}).Bind(target),
      });
}

// Opens a window, which answers what the badge has announced.
View MenuButton(GameUIManager* owner, Sprite icon, std::string_view key, Popup::Type window,
                const std::string& badge = {}) {
  // The handler outlives this call, so it captures its own copies of the window and the badge's
  // name.
  const View button = kit::RoundButton(icon, key).OnClick(owner, [window, badge] {
    // The post's badge stays for as long as there is mail.
    if (!badge.empty() && window != Popup::Type::Postbox) NotificationView::Hide(badge);
    PopupManager::OpenPopup(window);
  });
  // Without a badge name the button gets no badge, and the handler above has none to hide.
  return badge.empty() ? button : button.With({kit::Badge(badge, {-16, -14})});
}

// Leaves the click to the caller, for buttons that have to do more than open a window.
View BadgedButton(Sprite icon, std::string_view key, std::string badge) {
  return kit::RoundButton(icon, key).With({kit::Badge(std::move(badge), {-16, -14})});
}

View MainButton(Sprite icon, std::string_view key, kit::Style style) {
  const View button = kit::Button(key, style).Size(kMainButtonWidth, kMainButtonHeight).Padding({14, 26, 14, 14});
  return button.With({kit::Picture(icon, 54).CenteredAt(anchor::kTop, {0, -2})});
}

View MenuRow(const Views& buttons) { return kit::Row(buttons).Spacing(kMenuGap); }

// Stays still until StartFXCatnipShower plays it, hence playOnEnable is off. The strip it falls
// from is 120 wider than the canvas, so that slanting leaves also reach the sides.
View CatnipShower() {
  return View()
      .At(anchor::kTop, {0, 40})
      .Add<ParticleSystem>(ParticleSystem::Settings{
          .sprites = {"fx_catnip_leaf", "fx_catnip_leaf", "fx_catnip_bloom"},
          .rate = 22,
          .area = {Screen::kCanvasWidth + 120, 0},
          .seconds = {3.2f, 4.2f},
          .speed = {260, 420},
          .degrees = {255, 285},
          .scale = {0.7f, 1.15f},
          .spin = {-160, 160},
          .playOnEnable = false,
      });
}

View DisplaySign() {
  const View sign =
      kit::Tag({kit::Label("display_title", theme::OneLine(theme::kBody)).Tint(theme::kCream)}, theme::kInk);
  return sign.Height(52).Padding({28, 0}).At(anchor::kBottom, {0, 40});
}

View LoadingSign() { return kit::Dim().With({kit::Spinner()}); }

}  // namespace

// The places start hidden, and OnSetScreenX and OnSetScreenY show them as the camera moves. Their
// canvas is not bound to a field: SetCanvasesEnabled finds it as the parent of the garden, so the
// garden must stay inside it.
void GameUIManager::Awake() {
  kit::CanvasIn(node(), "PlacesCanvas", theme::order::kPlaces)
      .With({
          View().Fill().Hidden().Add<Garden>().As(FIELD(garden)),
          View().Fill().Hidden().Add<Lab>().As(FIELD(lab)),
          View().Fill().Hidden().Add<Beach>().As(FIELD(beach)),
      });
  // The pass target at the end is an empty node at 56, -232, within the left menu. As it is
  // separate from the pass button, currency still has somewhere to fly while that button is
  // hidden.
  kit::CanvasIn(node(), "UICanvas", theme::order::kHud)
      .Bind(UICanvas)
      .With({
          CatnipShower().As(FIELD(FXCatnipShower)),
          kit::SafeArea({SwipeButton::AllFour().As(FIELD(swipeButtonRoot)), BuildLeftMenu(), BuildRightMenu(),
                         BuildBottomBar(), BuildRestIndicators(),
                         View().CenteredAt(anchor::kTopLeft, {kMargin + 44, -kMenuTop - 144}).As(FIELD(passUITarget))}),
      });
  AddMiniGames();
  kit::CanvasIn(node(), "CurrencyCanvas", theme::order::kCurrency)
      .Bind(CurrencyCanvas)
      .With({
          kit::SafeArea({BuildCounters()}),
          View().Fill().As(FIELD(FXRoot)),
      });
  kit::CanvasIn(node(), "LoadingCanvas", theme::order::kSystem).Bind(LoadingCanvas).With({LoadingSign()}).Hidden();
  // Sorted two above the loading canvas, so that a network error can be read and answered while
  // the loading sign covers the screen.
  kit::CanvasIn(node(), "NetworkErrorCanvas", theme::order::kSystem + 2)
      .With({View().Add<PopupNetworkError>().As(FIELD(popupNetworkError))});
  // Shares the order of the menu's canvas, as the two are not meant to show together; it therefore
  // starts disabled.
  kit::CanvasIn(node(), "DisplayCanvas", theme::order::kHud).Bind(DisplayCanvas).With({kit::SafeArea({DisplaySign()})});
  DisplayCanvas->SetEnabled(false);
  kit::CanvasIn(node(), "AlertCanvas", theme::order::kAlert).With({BuildAlert()});
  tutorialModel = &node().AddChild<TutorialModel>("TutorialModel");
  // The dogs go on collecting behind a window, and their hearts must not fly across it.
  FXRoot->sorting = {Layer::UI, theme::order::kHud + 1};
}

View GameUIManager::BuildCounters() {
  // Counter needs a place for the icon's node, but ArrivalOf never hands out a jewel target, so
  // the pointer is dropped after the build.
  Node* jewelIcon = nullptr;
  const View counters = kit::Row({
      Counter("icon_heart", 216, heartUI, heartUITarget).As(FIELD(hertUIRoot)),
      Counter("icon_foot", 170, footPrintUI, footUITarget).As(FIELD(footPrintUIRoot)),
      Counter("icon_jewel", 170, jewelUI, jewelIcon).As(FIELD(jewelUIRoot)).Hidden(),
      Counter("icon_clam", 160, clamUI, clamUITarget).As(FIELD(clamUIRoot)).Hidden(),
  });
  return counters.Spacing(18).At(anchor::kTopLeft, {kMargin + 10, -24});
}

// Two rows of three buttons. The views are handles to nodes that exist already, so a button can be
// made first, given its field and handler later, and searched for its icon in between.
View GameUIManager::BuildLeftMenu() {
  using enum Popup::Type;
  // Its tutorial page has nothing to show once the guide is through.
  const View guide =
      BadgedButton("icon_guide", "hud_guide", "guide").Add<TutorialButton>("hud_guide", 1, GuideIsThrough);
  guide.OnClick(this, [this] {
    NotificationView::Hide("guide");
    OnClickGuide();
  });
  const View attendance = BadgedButton("icon_attendance", "hud_attendance", "attendance");
  const View event = BadgedButton("icon_event", "hud_event", "season_event").As(FIELD(buttonSeasonalEvent));
  // Both the point where seasonal currency lands and the image that UpdateSeasonalEventButton
  // redraws, so the button's icon must keep this name.
  seasonalCurrencyUITarget = event.node().Find("icon");

  const View upper = MenuRow({
      MenuButton(this, "icon_shop", "hud_shop", Shop, "shop").As(FIELD(buttonShop)),
      guide.As(FIELD(buttonGuide)),
      MenuButton(this, "icon_quest", "hud_quests", Quest, "quest").As(FIELD(buttonQuest)),
  });
  // The stack around the event button is what gets hidden and pulsed as seasonalUIRoot, which
  // leaves the button's own scale and active state alone.
  const View lower = MenuRow({
      MenuButton(this, "icon_pass_book", "hud_pass", Pass, "pass").As(FIELD(buttonPass)),
      attendance.As(FIELD(buttonAttendance)).OnClick(this, &GameUIManager::OnClickAttendance),
      kit::Stack({event.OnClick(this, &GameUIManager::OnClickSeasonalEvent)}).As(FIELD(seasonalUIRoot)),
  });
  return kit::Column({upper, lower}).Spacing(12).Aligned(Align::Start).At(anchor::kTopLeft, {kMargin, -kMenuTop});
}

View GameUIManager::BuildRightMenu() {
  using enum Popup::Type;
  // The backpack has two switches: SetMenuShown turns the surrounding stack on and off, while
  // UpdateBackpackButton changes only the visibility of the button inside. Its icon is where
  // collected items fly to.
  const View backpack = MenuButton(this, "icon_backpack", "hud_backpack", Backpack).As(FIELD(buttonBackpack));
  backpackUITarget = backpack.node().Find("icon");
  const View photo = kit::RoundButton("icon_camera", "hud_photo").OnClick(this, &GameUIManager::OnClickScreenShot);
  const View buttons =
      kit::Grid(2, {
                       MenuButton(this, "icon_notice", "hud_notice", Notice, "notice").As(FIELD(buttonNotice)),
                       MenuButton(this, "icon_post", "hud_post", Postbox, "post").As(FIELD(buttonPost)),
                       kit::Stack({backpack}).As(FIELD(backpackUIRoot)),
                       photo.As(FIELD(buttonScreenShot)),
                   });
  // Settings stands alone in the corner, 4 below the top, and the grid starts at 88 to leave it
  // room.
  return View().Fill().With({
      MenuButton(this, "icon_settings", {}, Settings).As(FIELD(buttonSettings)).At(anchor::kTopRight, {-kMargin, -4}),
      buttons.Width(kRightMenuWidth).At(anchor::kTopRight, {-kMargin, -kMenuTop}),
  });
}

View GameUIManager::BuildRestIndicators() {
  const View row = kit::Row({}).Spacing(0).Named("staffUIRoot");
  // One indicator for each id in Staff::kIds. UpdateStaffUI searches this list by id, and a dog
  // that is not in it gets no indicator.
  for (const int id : Staff::kIds) {
    staffUIElements.push_back(&row.node().AddChild<StaffUIElement>(Format("rest_{0}", id), id));
  }
  return row.At(anchor::kBottomLeft, {kMargin, kRestIndicatorsBottom});
}

View GameUIManager::BuildBottomBar() {
  const View order = MainButton("icon_catalogue", "hud_catalogue", kit::Cream).With({kit::Badge("order")});
  // The results of these calls can be dropped, because they change the node behind the view, which
  // is placed in its row further down.
  order.As(FIELD(buttonOrder)).OnClick(this, &GameUIManager::OnClickOpenPopupOrder);
  order.Add<TutorialButton>("hud_catalogue");
  const View album = MenuButton(this, "icon_album", "hud_album", Popup::Type::Collection, "collection");

  const View catnip = BadgedButton("icon_catnip", "hud_catnip", "catnip_boost");
  catnip.As(FIELD(buttonPromoteFast)).OnClick(this, &GameUIManager::OnClickPromoteFast);
  // The gauge is 198 - 44 = 154 wide, which leaves 22 on either side of the button.
  const View gauge = kit::Bar(theme::kCoral).Size(kMainButtonWidth - 44, 22).CenteredAt(anchor::kBottom, {0, 4});
  // Two fields for one gauge: OnClickPromote sets the fill of the image, and shows or hides the
  // root around it. It starts hidden because no press has been counted yet.
  promoteGauge = &gauge.As(FIELD(promoteGaugeRoot)).Hidden().node().Get<Gauge>()->fill;
  const View promote = MainButton("icon_invite", "hud_promote", kit::Primary).With({gauge});
  promote.As(FIELD(buttonPromote)).OnClick(this, &GameUIManager::OnClickPromote);
  // Seven presses, as many as OnClickPromote takes to call one customer; a change to
  // PROMOTE_PRESS_COUNT carries over to the tutorial.
  promote.Add<TutorialButton>("hud_promote", PROMOTE_PRESS_COUNT + 1);

  const View left = MenuRow({order, album.As(FIELD(buttonCollections))}).At(anchor::kBottomLeft);
  const View right = MenuRow({catnip, promote}).At(anchor::kBottomRight);
  return View().Fill({kMargin, 0, kMargin, 22}).With({left, right});
}

// Three layers: the root holds the place on the screen and is hidden as a whole, the line carries
// the background and can move within it, and the text is what changes.
View GameUIManager::BuildAlert() {
  const View line = kit::Row({kit::Label({}, theme::Colored(theme::kBody, theme::kCream)).As(FIELD(alertText))});
  line.Background("ui_round", theme::kInk.WithAlpha(0.94f)).Padding({28, 18}).As(FIELD(alertLine));
  const View alert = kit::Row({line}).Width(660).CenteredAt(anchor::kCenter, {0, 200}).As(FIELD(alertRoot)).Hidden();
  // Can be read only now that the chain above has positioned the view and set alertRoot; read any
  // earlier, the pointer would still be null.
  alertRest = alertRoot->position.y;
  return alert;
}

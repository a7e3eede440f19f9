/*
 * Builds and runs the window of a seasonal event, with a stall of costumes and decorations, a
 * quest list, the points balance and a countdown. One class serves five events: the popup type
 * picks an entry of kLooks, and its position gives the event number that colours, pictures and
 * goods follow. Build makes the rows once and keeps pointers to them. Reset then hands the quest
 * rows their data, and UpdateView refreshes rows and cards in place.
 */
#include "progression/events/SeasonalEventPopup.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/FirstSteps.h"
#include "data/spec/SpecDataManager.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestItemUI.h"
#include "shop/catalogue/LineItem.h"
#include "shop/store/PackageItem.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"

namespace {

constexpr float kEventFrameHeight = 1100;
// Lower than other windows, so that on the shortest screen its title plate stays below the counters.
constexpr Vec2 kEventFrameCentre{0, -60};
// The most decoration rows the stall will hold. One seat and one rat decoration already take 12 of
// them, six places each.
constexpr size_t kDecorationRows = 24;
// The house has six seats and six rats, and each is decorated on its own.
constexpr int kSeatType = FirstSteps::kSeatType, kRatType = FirstSteps::kRatWorkPlaceType, kPlacesOfEach = 6;
// The events' rats follow these.
constexpr int kRegularRats = 8;

// What sets one event's window apart from the others. The window type is also the key by which a
// popup finds its own entry.
struct Look {
  Popup::Type window;
  kit::Ribbon ribbon;
  Color paper;
  Color well;
  // What drifts over the banner.
  const char* flake;
  Color flakeColor;
};

// By event type, from 1.
constexpr std::array<Look, 5> kLooks{{
    {Popup::Type::Halloween, kit::Ribbon::Orange, Color::Hex(0xf6eeff), Color::Hex(0xd9c9f0), "fx_sparkle",
     theme::kYellow},
    {Popup::Type::Christmas, kit::Ribbon::Red, theme::kWhite, Color::Hex(0xcde8d3), "fx_dot", theme::kWhite},
    {Popup::Type::Valentine, kit::Ribbon::Pink, Color::Hex(0xfff2fa), Color::Hex(0xffd6df), "fx_sparkle",
     theme::kWhite},
    {Popup::Type::ChildrensDay, kit::Ribbon::Mint, Color::Hex(0xfffff0), Color::Hex(0xffe9a8), "fx_confetti",
     theme::kCoral},
    {Popup::Type::SummerEvent, kit::Ribbon::Sky, theme::kWhite, Color::Hex(0xc6eaf6), "fx_sparkle", theme::kWhite},
}};

View Flakes(const Look& look) {
  const ParticleSystem::Settings settings{.sprites = {look.flake},
                                          .colors = {look.flakeColor},
                                          .rate = 5,
                                          .area = {540, 70},
                                          .seconds = {2, 3},
                                          .speed = {14, 28},
                                          .degrees = {250, 290},
                                          .scale = {0.35f, 0.7f},
                                          .spin = {-60, 60}};
  return View().CenteredAt(anchor::kCenter, {0, 36}).Add<ParticleSystem>(settings);
}

// A decoration may have a name of its own at each place; otherwise the place's number follows its name.
void NameByPlace(LineItem& row, const DecorationSpecData& spec, int place) {
  // Type 3, id 12 at place 2 looks for deco_name_3_12_2. A text that comes back equal to its key
  // means there is no such name, and the row gets the suffix 2 instead.
  std::string key = fmt::format("deco_name_{}_{}_{}", spec.type, spec.id, place);
  if (ToLocalizedString(key) != key) {
    row.nameKey = std::move(key);
  } else {
    row.suffix = fmt::format(" {}", place);
  }
}

View Chip(const Views& children) {
  return kit::Row(children).Background("ui_pill_outlined").Height(48).Spacing(8).Padding({12, 0, 18, 0});
}

View Section(std::string_view titleKey, View cards, Color color) {
  return kit::Well({kit::Label(titleKey, theme::Sized(theme::kHeading, 25)), cards}).Tint(color).Spacing(8).Padding(12);
}

}  // namespace

void SeasonalEventPopup::OpenCurrent() {
  // Past this check there is an event, and its number is from 1 to 5, so the lookup below stays
  // inside the table.
  if (!PeriodicEventManager::IsPeroidicEventEnabled()) return;
  const auto number = static_cast<size_t>(PeriodicEventManager::GetPeriodicEventType()->eventType);
  PopupManager::OpenPopup(kLooks.at(number - 1).window);
}

PeriodicEvent::EventType SeasonalEventPopup::Event() const {
  // Halloween is found at index 0 and gives 1, SummerEvent at index 4 gives 5. The entries of
  // kLooks must therefore keep the order of the EventType enum. A popup type that is not in the
  // table would give 6, and the at() calls that use the number would throw.
  return static_cast<PeriodicEvent::EventType>(std::ranges::find(kLooks, popupType(), &Look::window) - kLooks.begin() +
                                               1);
}

Color SeasonalEventPopup::WellColor() const { return kLooks.at(EventNumber() - 1).well; }

View SeasonalEventPopup::PayButton(std::string_view key, int price) const {
  const View button = kit::ButtonWith(
      {kit::Label(key, theme::kHeading), kit::Picture(CurrencyIcon(), 40), kit::Words(N0(price), theme::kHeading)});
  return button.Width(380).Grow(0);
}

void SeasonalEventPopup::Build() {
  const int number = EventNumber();
  const Look& look = kLooks.at(number - 1);
  const View window = Window(fmt::format("event_title_{}", number),
                             {.width = kit::kWideFrame, .height = kEventFrameHeight, .ribbon = look.ribbon});
  window.CenteredAt(anchor::kCenter, kEventFrameCentre)
      .Tint(look.paper)
      .Column({Banner(), Tabs(), View().Grow().As(FIELD(pages))})
      .Spacing(12)
      .Padding({30, 54, 30, 48});
  const View crown = kit::Picture(fmt::format("event_crown_{}", number)).CenteredAt(anchor::kTop);
  window.With({crown, kit::Picture(fmt::format("event_trim_{}", number)).CenteredAt(anchor::kBottom)});
  // Behind the title plate and the close button.
  crown.node().SetSiblingIndex(0);

  // Pages are matched to tabs by index, so they are added in the order of the keys in Tabs: the
  // stall first, then the quests.
  AddPage(Stall());
  AddPage(QuestList());
  // Comes after QuestList, which creates the rows that Reset fills.
  Reset();

  // It is built before it is first opened, and opening it refreshes it.
  const auto refreshShown = [this] {
    if (IsOpen()) UpdateView();
  };
  GameEventManager::Listen(WorldEvent::UPDATE_PROPS, this, refreshShown);
  GameEventManager::Listen(WorldEvent::UPDATE_POPUP_LINE_ITMES, this, refreshShown);
  PlayerDataManager::OnUpdateCurrency.Connect(this, &SeasonalEventPopup::UpdateCurrencyUIText);
  // A new set of quests may arrive after the window is built; the rows stay and are given the new
  // data.
  QuestController::OnSeasonalQuestsReset.Connect(this, &SeasonalEventPopup::Reset);
}

View SeasonalEventPopup::Banner() {
  const View picture = kit::Picture(fmt::format("event_banner_{}", EventNumber()));
  const View time = kit::Label({}, theme::OneLine(theme::kSmall)).As(FIELD(reamainedTimeText));
  const View points = kit::Label({}, theme::kNumber).As(FIELD(eventCurrencyText));
  return View().Height(206).With({
      picture.At(anchor::kTop).With({Flakes(kLooks.at(EventNumber() - 1))}),
      Chip({kit::Picture("icon_clock", 30), time}).At(anchor::kBottomLeft, {14, 0}),
      Chip({kit::Picture(CurrencyIcon(), 34), points}).At(anchor::kBottomRight, {-14, 0}),
  });
}

View SeasonalEventPopup::Tabs() {
  std::vector<std::string> keys{"event_tab_stall", "hud_quests"};
  // The third tab appears only for an event that names one.
  if (!GameTabKey().empty()) keys.push_back(GameTabKey());
  const View bar = kit::Tabs(keys).As(FIELD(tabs));
  // The tabs pointer is bound by the line above, so the two cannot change places.
  tabs->onTap.Connect(this, &SeasonalEventPopup::ShowPage);
  return bar;
}

View SeasonalEventPopup::Stall() {
  const View costumes = kit::Grid(2, {});
  for (const SkinSpecData& spec : SpecDataManager::GetSkinSpecDatas()) {
    // The stall lists the skins of this window's own event, whichever event is running.
    if (spec.event_type != EventNumber()) continue;
    packageItems.push_back(&PackageItem::AddTo(costumes.node(), spec, PackageItem::eType::PeriodicPackage));
  }
  const View decorations = kit::Grid(3, {});
  AddDecorationRows(decorations.node());
  return kit::Scroll(kit::Column(
      {Section("ui_collection_skins", costumes, WellColor()), Section("event_decorations", decorations, WellColor())}));
}

void SeasonalEventPopup::AddDecorationRows(Node& grid) {
  for (const DecorationSpecData& spec : SpecDataManager::GetDecorationSpecDatas()) {
    if (spec.event_type != EventNumber()) continue;
    const bool numbered = spec.type == kSeatType || spec.type == kRatType;
    // Seats and rats get a row for each of their six places, other decorations a single one. The
    // limit is tested before every row, so a decoration may be cut off after some of its places,
    // and once 24 rows exist later ones add nothing.
    for (int place = 1; place <= (numbered ? kPlacesOfEach : 1) && lineItems.size() < kDecorationRows; ++place) {
      LineItem& row = grid.AddChild<LineItem>("");
      row.skipDicEnroll = true;
      if (numbered) NameByPlace(row, spec, place);
      // The id names the spot as well as the type: a seat or rat decoration of type 7 at place 2
      // becomes 7_2, while one without places is just 7.
      row.InitItem(spec, numbered ? fmt::format("{}_{}", spec.type, place) : std::to_string(spec.type));
      lineItems.push_back(&row);
    }
  }
}

View SeasonalEventPopup::QuestList() {
  // The events' rats come after the eight regular ones in event order, so Halloween shows number 9
  // and SummerEvent number 13.
  const View host = kit::Picture(ResourceManager::GetRatSprite(kRegularRats + EventNumber()));
  const View hint = kit::Row({host, kit::Label("event_quests_hint").Width(330)}).Spacing(24).Grow();
  const View list = kit::Well({hint}).Tint(WellColor()).Spacing(12);
  // The number of rows is fixed here, before it is known how many quests there are; Reset deals
  // with the difference.
  for (int row = 0; row < QuestController::kSeasonalQuestCount; ++row) {
    seasonalQuests.push_back(&QuestItemUI::AddTo(list.node()));
  }
  return list;
}

void SeasonalEventPopup::AddPage(View page) {
  // The new page is already among the children when they are counted, so the count is 1 for the
  // first page alone. That one starts out shown and later ones hidden.
  page.Fill().Into(*pages).node().SetActive(pages->children().size() == 1);
}

void SeasonalEventPopup::ShowPage(int index) {
  tabs->Select(index);
  // Switches every page on or off in one pass, so a single page is left showing. An index with no
  // page behind it would hide them all.
  for (int page = 0; const auto& child : pages->children()) child->SetActive(page++ == index);
}

void SeasonalEventPopup::Open() {
  NotificationView::Hide("season_event");
  // The HUD's own currency display is off while this window is open. Close turns it on again, so
  // an override of either method has to keep the pair together.
  Hud().CurrencyCanvas->SetEnabled(false);
  Popup::Open();
  UpdateView();
  UpdateCurrencyUIText();
  StartRoutine(UpdateTime());
}

void SeasonalEventPopup::Close() {
  Hud().CurrencyCanvas->SetEnabled(true);
  Popup::Close();
}

void SeasonalEventPopup::Reset() {
  const auto& quests = QuestController::seasonalQuests;
  for (size_t index = 0; QuestItemUI * row : seasonalQuests) {
    // Rows beyond the number of quests are given null, which also clears a quest they held before
    // the reset.
    row->SetData(index < quests.size() ? quests[index].get() : nullptr);
    ++index;
  }
}

void SeasonalEventPopup::UpdateView() {
  for (QuestItemUI* row : seasonalQuests) row->UpdateView();
  for (LineItem* row : lineItems) row->UpdateItem();
  for (PackageItem* card : packageItems) card->UpdateView();
}

// Reached through the currency signal as well as from Open, so the balance follows a purchase made
// in the stall.
void SeasonalEventPopup::UpdateCurrencyUIText() { eventCurrencyText->SetText(N0(Player().SeasonalPoint())); }

Routine SeasonalEventPopup::UpdateTime() {
  // A reference to the event of this run, not a copy, so the loop sees it if the stored event
  // changes.
  const auto& event = PeriodicEventManager::CurrentEnabledEvent;
  // The text's parent is the chip with the clock, so without an event the icon disappears along
  // with the text.
  reamainedTimeText->node().parent()->SetActive(event.has_value());
  while (event) {
    // Held at zero once the end has passed, so the countdown stops at 00d 00h 00m instead of
    // turning negative. Seconds are dropped: 1 day, 3 hours, 5 minutes and 40 seconds reads 01d
    // 03h 05m.
    const TimeSpan left = std::max(event->end - GameMain::ServerDateTime(), TimeSpan());
    const std::string span = fmt::format("{:02}d {:02}h {:02}m", left.Days(), left.Hours(), left.Minutes());
    reamainedTimeText->SetText(Localized("seasonal_remained_time_format", span));
    co_await WaitSeconds(1);
  }
}

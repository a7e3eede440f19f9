/*
 * Builds the catalogue and keeps its tabs and cards up to date. Build lays all pages over one
 * another, Init fills them with cards, and Open picks the tab to start on. Two indexes, one for
 * the kind and one for the place, decide what is seen: taps and Open change them, and UpdateTabs
 * turns them into visible pages and then refreshes the cards through UpdateView. The order of the
 * tabs, the pages and kGroups must agree, because they share these indexes.
 */
#include "shop/catalogue/PopupOrder.h"

#include "core/GameEventManager.h"
#include "core/ResourceManager.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "progression/tutorial/TutorialButton.h"
#include "shop/catalogue/LineGroup.h"
#include "shop/catalogue/LineItem.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/TallFrame.h"
#include "ui/popup/FramePopIn.h"
#include "ui/widgets/NotificationView.h"
#include "world/WorldCamera.h"

namespace {

// A little slower than the smaller windows.
constexpr float kOpenSeconds = 0.25f;

// The decorations under each place's tab. The tutorial needs the first seat and the first rat at the top.
const std::array<std::vector<std::string>, 4> kGroups{{
    {"8_1", "8_2", "8_3", "8_4", "8_5", "8_6", "1", "10", "5", "7", "4", "9"},
    {"18_1", "18_2", "18_3", "18_4", "18_5", "18_6", "13", "14", "15", "16", "17"},
    {"22_1", "22_2", "22_3", "22_4", "21"},
    {"26", "25", "23", "24"},
}};

// The pointer is taken by reference, so that Bind fills the caller's own field.
View CardPage(ScrollView*& page) {
  return kit::Scroll(kit::Grid(LineGroup::kColumns, {}).Background("ui_round", theme::kWell).Padding(12)).Bind(page);
}

template <class Spec>
std::vector<LineItem*> AddCards(ScrollView& page, const std::vector<Spec>& specs) {
  std::vector<LineItem*> cards;
  for (const Spec& spec : specs) {
    // Decided at compile time: only specs of a type that CanDraw accepts are filtered, and the
    // others all get a card.
    if constexpr (requires { ResourceManager::CanDraw(spec); }) {
      if (!ResourceManager::CanDraw(spec)) continue;
    }
    // The card goes into the grid before it is bound, since it takes its width from there. The
    // page holds the card, and the list returned only points to it.
    cards.push_back(&page.content().AddChild<LineItem>(""));
    cards.back()->InitItem(spec);
  }
  return cards;
}

void MarkForTutorial(std::string_view cardKey, std::string tutorialKey) {
  if (LineItem* card = LineItem::Find(cardKey)) card->node().Add<TutorialButton>(std::move(tutorialKey));
}

}  // namespace

void PopupOrder::Build() {
  // Open plays its own entrance with PopInOnScreen, so the common one is switched off.
  popIn = false;
  const View window = kit::GrowingWithScreen(Window("ui_popup_order_title", {.width = 660, .height = 1010}));
  window.Column({KindTabs(), PlaceTabs()}).Spacing(12).Padding({26, 60, 26, 32});
  const View pages = View().Grow().With({CardPage(recipePage).Fill(), CardPage(staffPage).Fill()});
  for (ScrollView*& page : decorationPages) pages.With({kit::Scroll(kit::Column({})).Fill().Bind(page)});
  window.With({pages});
}

View PopupOrder::KindTabs() {
  const View bar = kit::Tabs({"ui_order_decorations", "ui_order_toys", "ui_order_dogs"}).Height(68).As(FIELD(tabs));
  // The icons stand in the order of the labels above. The tabs field is already bound at this
  // point, and index 0 puts the picture in front of the label.
  for (int tab = 0; const char* icon : {"deco08_3", "tool_01", "dog02_00"}) {
    kit::Picture(icon, 46).Into(View(tabs->Tab(tab++)).Spacing(10).node()).node().SetSiblingIndex(0);
  }
  tabs->onTap.Connect(this, &PopupOrder::OnClickTab);
  return bar;
}

View PopupOrder::PlaceTabs() {
  // A tap reports the tab's position, which is used directly as the place: hall, lab, garden,
  // beach.
  const View bar = kit::Tabs({"ui_order_hall", "ui_order_lab", "ui_order_garden", "ui_order_beach"}).Height(60);
  bar.As(FIELD(decorationTabRoot));
  decorationTabRoot->onTap.Connect(this, &PopupOrder::OnClickDecorationTab);
  decorationTabRoot->Tab(kLab).Add<TutorialButton>("catalogue_tab_lab");
  const auto lock = [] { return kit::Picture("icon_lock", 26); };
  View(decorationTabRoot->Tab(kGarden)).With({lock().As(FIELD(gardenTabLockIcon)), kit::Badge("garden")});
  View(decorationTabRoot->Tab(kBeach)).With({lock().As(FIELD(beachTabLockIcon)), kit::Badge("beach")});
  return bar;
}

void PopupOrder::Init() {
  // A purchase or hire in the detail window sends this event, and the cards in view then show the
  // new state.
  GameEventManager::Listen(WorldEvent::UPDATE_POPUP_LINE_ITMES, this, &PopupOrder::UpdateView);
  recipeLineItems = AddCards(*recipePage, SpecDataManager::GetToolSpecDatas());
  staffLineItems = AddCards(*staffPage, SpecDataManager::GetStaffSpecDatas());
  for (int place = 0; place < kPlaceCount; ++place) {
    for (const std::string& id : kGroups[place]) {
      decorationLineGroups.push_back(&decorationPages[place]->content().AddChild<LineGroup>("group_" + id, id));
      decorationLineGroups.back()->Init();
    }
  }
  // Must follow the filling of the groups: Find answers null for a card not yet entered, and
  // nothing would be marked.
  MarkForTutorial("8_1_1", "catalogue_seat");
  MarkForTutorial("18_1_1", "catalogue_rat");
}

void PopupOrder::Open() {
  // Outside the tutorial the kind of goods last looked at is kept, and only the place may change.
  GamePlay().tutorialFinished ? FollowCamera() : ResetForTutorial();
  // A drag must not carry the tutorial's target out of reach.
  for (ScrollView* page : decorationPages) page->SetEnabled(GamePlay().tutorialFinished);
  gardenTabLockIcon->SetActive(IsLocked(kGarden));
  beachTabLockIcon->SetActive(IsLocked(kBeach));
  // Done before the window appears, so that it opens on the right page with fresh cards.
  UpdateTabs();
  Popup::Open();
  PopInOnScreen(*popupRect, kOpenSeconds);
  ShowClam(true);
}

void PopupOrder::Close() {
  ShowClam(false);
  Popup::Close();
}

void PopupOrder::FollowCamera() {
  // Above the ground there is no place to match, so the last tab stays.
  if (WorldCamera::Y > 0) return;
  // The beach is tested first, so a Y below 0 wins whatever X is. At Y 0, an X of -1 gives the
  // garden, 1 the lab and 0 the hall.
  const int place = WorldCamera::Y < 0 ? kBeach : WorldCamera::X < 0 ? kGarden : WorldCamera::X > 0 ? kLab : kHall;
  // A locked place leaves the last tab chosen, as its page may not be shown.
  if (!IsLocked(place)) decorationTabIndex = place;
}

// The cards that the tutorial points at must be in view.
void PopupOrder::ResetForTutorial() {
  tabIndex = kDecorations;
  decorationTabIndex = kHall;
  for (ScrollView* page : decorationPages) page->ScrollTo(0);
}

bool PopupOrder::IsLocked(int place) {
  // The hall and the lab have no lock.
  return (place == kGarden && !Player().GardenUnlocked()) || (place == kBeach && !Player().BeachUnlocked());
}

// On the beach the counter is there anyway.
void PopupOrder::ShowClam(bool show) {
  // With the beach still locked the counter is left alone, on opening as on closing.
  if (!IsLocked(kBeach) && WorldCamera::Y >= 0) Hud().clamUIRoot->SetActive(show);
}

void PopupOrder::OnClickTab(int index) {
  tabIndex = index;
  UpdateTabs();
}

void PopupOrder::OnClickDecorationTab(int index) {
  if (IsLocked(index)) {
    // Only the garden and the beach can be locked, so two texts are enough. The tab in view stays
    // as it was.
    GameUIManager::ShowAlert(ToLocalizedString(index == kGarden ? "ui_need_unlock_garden" : "ui_need_unlock_beach"));
    return;
  }
  decorationTabIndex = index;
  UpdateTabs();
}

void PopupOrder::UpdateTabs() {
  const bool decorations = tabIndex == kDecorations;
  tabs->Select(tabIndex);
  decorationTabRoot->Select(decorationTabIndex);
  decorationTabRoot->SetActive(decorations);
  for (int place = 0; place < kPlaceCount; ++place) {
    decorationPages[place]->SetActive(decorations && place == decorationTabIndex);
  }
  recipePage->SetActive(tabIndex == kToys);
  staffPage->SetActive(tabIndex == kDogs);
  // The badge counts as seen once its page is shown, by a tap or by Open. The names are those
  // given to the badges in PlaceTabs.
  if (decorations && decorationTabIndex >= kGarden) {
    NotificationView::Hide(decorationTabIndex == kGarden ? "garden" : "beach");
  }
  UpdateView();
}

void PopupOrder::UpdateView() {
  if (tabIndex == kDecorations) {
    // Only the place in view: showing another one refreshes it.
    const Node& page = decorationPages[decorationTabIndex]->node();
    for (LineGroup* group : decorationLineGroups) {
      // Groups of all places share one list, so the page that a group lies under tells its place.
      if (group->node().IsUnder(page)) group->UpdateView();
    }
  } else {
    for (LineItem* item : tabIndex == kToys ? recipeLineItems : staffLineItems) item->UpdateItem();
  }
}

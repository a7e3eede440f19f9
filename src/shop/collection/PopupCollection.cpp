/*
 * Shows two card pages that share one area, with Page choosing which of them is active. Build
 * makes the empty pages, and Init then fills them, so the pages must be bound before Init runs.
 * After that the cards stay, and UpdateView refreshes just those of the page on show. Opening, a
 * tap on a tab and a costume change all end in UpdateView.
 */
#include "shop/collection/PopupCollection.h"

#include "core/GameEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "shop/catalogue/LineItem.h"
#include "shop/store/PackageItem.h"
#include "ui/kit/TallFrame.h"
#include "ui/widgets/NotificationView.h"

void PopupCollection::Build() {
  const auto page = [](int columns) {
    return kit::Scroll(kit::Grid(columns, {}).Background("ui_round", theme::kWell).Padding(12));
  };
  kit::GrowingWithScreen(
      Window("ui_popup_collection_title", {.width = 660, .height = 1010, .ribbon = kit::Ribbon::Lilac}))
      .Column({
          kit::Tabs({"ui_collection_cats", "ui_collection_skins"}).As(FIELD(paginationButtons)),
          kit::Label({}, theme::Sized(theme::kNote, 22)).Height(36).As(FIELD(popupTitle)),
          View().Grow().With({page(3).Fill().Bind(pages[kCustomers]), page(2).Fill().Bind(pages[kSkins])}),
      })
      .Spacing(12)
      .Padding({26, 60, 26, 32});
  paginationButtons->onTap.Connect(this, &PopupCollection::OnClickPage);
}

void PopupCollection::Init() {
  GameEventManager::Listen(WorldEvent::UPDATE_SKIN, this, &PopupCollection::OnUpdateSkins);
  AddCustomerCards();
  AddSkinCards();
}

void PopupCollection::AddCustomerCards() {
  // A multimap sorts by collection_order and still keeps guests that share a number; a plain map
  // would drop all but the first of them. It holds pointers into the spec list, not copies.
  std::multimap<int, const CustomerSpecData*> ordered;
  for (const auto& spec : SpecDataManager::GetCustomerSpecDatas()) ordered.emplace(spec.collection_order, &spec);
  for (const auto& [order, spec] : ordered) {
    LineItem& card = pages[kCustomers]->content().AddChild<LineItem>("");
    card.InitItem(*spec);
    customerLineItems.push_back(&card);

    const std::string badge = "collection_" + spec->id;
    kit::Badge(badge).Bind(card.notification).Into(card.node());
    // Owned but not yet rewarded: both the card's own badge and the general "collection" one are
    // lit. The card's badge is made first, so it exists when Show is called.
    if (card.IsOwned() && !Player().playerData.IsCollectionRewarded(spec->id)) {
      NotificationView::Show(badge);
      NotificationView::Show("collection");
    }
  }
}

void PopupCollection::AddSkinCards() {
  for (const SkinSpecData& spec : SpecDataManager::GetSkinSpecDatas()) {
    packageItems.push_back(&PackageItem::AddTo(pages[kSkins]->content(), spec, PackageItem::eType::Collections));
  }
}

void PopupCollection::Open() {
  UpdateView();
  Popup::Open();
}

void PopupCollection::OnClickPage(int page) {
  Page = page;
  UpdateView();
}

void PopupCollection::OnUpdateSkins() {
  // Nothing is lost by skipping the refresh here, since Open and OnClickPage both call UpdateView
  // before the costumes are seen again.
  if (Page == kSkins && IsOpen()) UpdateView();
}

void PopupCollection::UpdateView() {
  paginationButtons->Select(Page);
  // Page serves as tab number and as index into pages, so the enum, the tabs and the bindings in
  // Build must keep the same order.
  for (int page = 0; page < std::ssize(pages); ++page) pages[page]->SetActive(page == Page);
  if (Page == kCustomers) {
    // The total is the number of cards made by Init: with 12 collected out of 40 cards the title
    // ends in (12/40).
    popupTitle->SetText(fmt::format("{} ({}/{})", ToLocalizedString("ui_popup_collection_content"),
                                    Player().CollectedCount(), customerLineItems.size()));
    for (LineItem* item : customerLineItems) item->UpdateSelected();
  } else {
    popupTitle->SetText(ToLocalizedString("ui_popup_collection_content_2"));
    for (PackageItem* item : packageItems) item->UpdateView();
  }
}

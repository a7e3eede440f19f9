/*
 * Builds the shop window and keeps it in step with the player's data. Build lays out three
 * scrolling pages under one tab bar and collects pointers to the items, cards and share rows,
 * which UpdateView later walks. Opening, tapping a tab, gaining a skin and sharing lead to
 * UpdateView; a currency change leads only to the lighter UpdateTabs. TabIndex is the shared state
 * that decides which page is active.
 */
#include "shop/store/PopupShop.h"

#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "services/sharing/SocialButton.h"
#include "shop/store/PackageItem.h"
#include "shop/store/ShopItem.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/TallFrame.h"

namespace {

// The position of the extras in the tab labels and in roots; the three lists must keep the same
// order, as must kCostumeTab.
constexpr int kExtrasTab = 1;

// Swaps the two counters so that one of them shows at a time. Open and Close call it with opposite
// values, and a Close that skipped it would leave the paw prints hidden.
void ShowJewelCounter(bool shown) {
  Hud().jewelUIRoot->SetActive(shown);
  Hud().footPrintUIRoot->SetActive(!shown);
}

// A stall: goods under a striped awning.
View Stall(Sprite awning, std::string_view titleKey, View goods) {
  const View sign =
      kit::Tag({kit::Label(titleKey, theme::OneLine(theme::kBody))}).Background("ui_pill_outlined", theme::kCream);
  const View title = sign.Height(44).Padding({22, 0}).At(anchor::kCenter, {0, 3});
  return kit::Column({kit::Stack({kit::Picture(awning)}).With({title}), goods.Padding({12, 0, 12, 12})})
      .Spacing(8)
      .Background("ui_round", theme::kWell);
}

}  // namespace

void PopupShop::Build() {
  kit::GrowingWithScreen(Window("shop_title", {.width = 660, .height = kit::kTallFrame}))
      .Column({
          kit::Tabs({"shop_tab_packs", "shop_tab_extras", "shop_tab_costumes"}).Bind(tabs),
          kit::Scroll(BuildPacks()).Bind(roots[0]),
          kit::Scroll(BuildExtras()).Bind(roots[kExtrasTab]),
          kit::Scroll(BuildCostumes()).Bind(roots[kCostumeTab]),
      });
  // The dot hangs on the tab itself, so it stays visible while another page is shown. The tab bar
  // must already be bound here.
  kit::Picture("ui_badge").CenteredAt(anchor::kTopRight, {-8, -6}).As(FIELD(freeJewelDot)).Into(tabs->Tab(kExtrasTab));
  // Collected once the pages exist, so it finds the items of both the packs and the extras. The
  // costume cards are gathered in BuildCostumes instead.
  shopItems = node().GetAll<ShopItem>();
  tabs->onTap.Connect(this, &PopupShop::OnClickTab);
  PlayerDataManager::OnAddSkin.Connect(this, &PopupShop::UpdateView);
  // It is built before it is first opened, and opening it refreshes it.
  PlayerDataManager::OnUpdateCurrency.Connect(this, [this] {
    // A currency change while the shop is open refreshes the tabs and the dot, but not the amounts
    // on the items.
    if (IsOpen()) UpdateTabs();
  });
}

View PopupShop::BuildPacks() {
  return kit::Column({
      Stall("shop_awning_coral", "shop_hearts", kit::Grid(2, ShopItem::OffersOf(ShopItem::Goods::Hearts))),
      Stall("shop_awning_sky", "shop_clams", kit::Grid(2, ShopItem::OffersOf(ShopItem::Goods::Clams))),
  });
}

View PopupShop::BuildExtras() {
  const View treats =
      kit::Column(ShopItem::OffersOf(ShopItem::Goods::DailyJewels)).With(ShopItem::OffersOf(ShopItem::Goods::Tickets));
  const View shares = kit::Column({kit::Label("shop_social_notice", theme::kSmall).As(FIELD(socialNotice))});
  for (const std::string_view key : SocialButton::Keys()) {
    socialButtons.push_back(&shares.node().AddChild<SocialButton>("", key));
    socialButtons.back()->OnShared.Connect(this, &PopupShop::UpdateView);
  }
  return kit::Column({Stall("shop_awning_mint", "shop_treats", treats), shares});
}

View PopupShop::BuildCostumes() {
  const View grid = kit::Grid(2, {}).Named("packageRoot");
  for (const SkinSpecData& spec : SpecDataManager::GetSkinSpecDatas()) {
    // Only costumes with an event_type of 0 get a card here.
    if (spec.event_type == 0) packageItems.push_back(&PackageItem::AddTo(grid.node(), spec, PackageItem::eType::Shop));
  }
  const View soldOut =
      kit::Column({kit::Picture(PackageItem::Preview("01_06"), 170), kit::Label("shop_costume_notice")});
  return Stall("shop_awning_lilac", "shop_costumes", kit::Column({grid, soldOut.Padding(40).As(FIELD(costumeNotice))}));
}

void PopupShop::Open() {
  ShowJewelCounter(true);
  Popup::Open();
  UpdateView();
}

void PopupShop::Close() {
  ShowJewelCounter(false);
  Popup::Close();
}

void PopupShop::OnClickTab(int tabIndex) {
  // Nothing here resets the index on closing, so the shop reopens on the tab last chosen.
  TabIndex = tabIndex;
  UpdateView();
}

void PopupShop::UpdateTabs() {
  tabs->Select(TabIndex);
  for (int tab = 0; tab < std::ssize(roots); ++tab) roots[tab]->SetActive(tab == TabIndex);
  freeJewelDot->SetActive(Player().GetPaymentData().CanPurchaseDailyJewel());
}

void PopupShop::UpdateView() {
  UpdateTabs();
  for (ShopItem* item : shopItems) item->UpdateItem();
  for (PackageItem* card : packageItems) {
    card->UpdateView();
    // Bought costumes keep their card but hide it, so a purchase needs no rebuilding of the grid.
    card->SetActive(!card->IsPurchased());
  }
  // True for an empty list as well, so the notice also shows when there is no costume to sell.
  costumeNotice->SetActive(std::ranges::all_of(packageItems, &PackageItem::IsPurchased));

  for (SocialButton* row : socialButtons) row->UpdateView();
  const GamePlayData& play = GamePlay();
  // The notice goes only when all four networks have been shared to; with three of them done it
  // still shows.
  socialNotice->SetActive(
      !(play.socialSharedFacebook && play.socialSharedInstagram && play.socialSharedLine && play.socialSharedTwitter));
}

/*
 * Builds the detail window and runs what its four kinds of card share: drawing, the main button,
 * the checks and the payment. SetItem names the card, Open draws it through UpdateView, and
 * SetContents passes on to the kind's own part, which sets the main button through SetButton. A
 * buying tap goes through OnEventPurchase and its checks to Purchase, which takes the price or
 * shows the advert, calls the kind's grant and ends in EndPurchase. The card pointer is shared by
 * all these steps and must stay valid while the window uses it.
 */
#include "shop/catalogue/PopupItemDetail.h"

#include "core/GameEventManager.h"
#include "data/PlayerDataManager.h"
#include "engine/storage/Preferences.h"
#include "progression/tutorial/TutorialButton.h"
#include "services/AdNetworkManager.h"
#include "shop/catalogue/DescList.h"
#include "shop/catalogue/LineItem.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/CommonButtonAnimation.h"

namespace {

using Kind = LineItem::eItemType;

// By kind.
constexpr std::array kStageColors{theme::kStone, theme::kSky, theme::kMint, theme::kYellow, theme::kLilac};
constexpr float kStageHeight = 230;
constexpr Vec2 kPictureRoom{280, 180};
// Beyond this the pictures turn soft.
constexpr float kMostZoom = 1.6f;
// A full turn in 30 seconds is 12 degrees a second.
constexpr float kRaysTurnSeconds = 30;

// Paw prints are explained to a beginner who is refused for want of them, a few times.
constexpr std::string_view kFootHintCount = "tutorial_foot";
constexpr int kMostFootHints = 3;
// From this many paw prints on, the hint is no longer given.
constexpr int kBeginnerFootPrints = 20;

}  // namespace

void PopupItemDetail::Build() {
  Window({}, {.width = 563})
      .Column({
          Stage(),
          kit::Label({}, theme::Sized(theme::kHeading, 32)).As(FIELD(itemName)),
          kit::Label({}, theme::Sized(theme::kNote, 22)).As(FIELD(itemDesc)),
          View().Add<DescList>().Background("ui_round", theme::kWell).Padding({18, 14}).As(FIELD(descLines)),
          kit::Bar(theme::kSky).As(FIELD(gauge)),
          MainButton(),
          kit::IconButton("icon_share", "ui_detail_share", kit::Sky)
              .As(FIELD(buttonShare))
              .OnClick(this, &PopupItemDetail::CheckShare),
      })
      .Spacing(14)
      .Padding({30, 34, 30, 40});
  const View plate = View().Background("ribbon_pink").Size(400, 116).At(anchor::kTop, {0, 76}).As(FIELD(newTitlePlate));
  plate.With({kit::Label({}, theme::Colored(theme::kTitle, theme::kInk)).Fill({28, 40, 28, 4}).As(FIELD(newTitle))});
  plate.Into(*popupRect);
  // The ribbon was added last and would lie over the close button, so the button is moved to the
  // front again.
  popupRect->Find("buttonClose")->SetAsLastSibling();
}

View PopupItemDetail::Stage() {
  return View()
      .Background("ui_round")
      .Height(kStageHeight)
      .As(FIELD(stage))
      .With({
          View().Fill({12, 0}).Clipped().With({kit::Picture("catalogue_rays").Bind(rays)}),
          kit::Picture("catalogue_sparkles"),
          kit::Picture().As(FIELD(itemIcon)),
          kit::Picture("icon_advert", 52).At(anchor::kTopLeft, {14, -14}).As(FIELD(adIcon)),
      });
}

View PopupItemDetail::MainButton() {
  const View cost = kit::Price().Tint(theme::kCream).Height(42).As(FIELD(buttonCost));
  // The action is read at the tap and not when the button is built, so one handler serves whatever
  // SetButton put there last. SetButton turns the button off when there is no action, which keeps
  // a null pointer from being called.
  return kit::ButtonWith({kit::Label({}, theme::Sized(theme::kBody, 27)).As(FIELD(buttonTitle)), cost})
      .Height(84)
      .Spacing(16)
      .Bind(button)
      .OnClick(this, [this] { (this->*buttonAction)(); })
      .Add<TutorialButton>("detail_buy", 1, [this] { return lineItem && lineItem->IsOwned(); });
}

// Keeps only a pointer to the card. Call it before Open, which leaves the contents alone when no
// card was ever set.
PopupItemDetail& PopupItemDetail::SetItem(LineItem& row) {
  lineItem = &row;
  return *this;
}

void PopupItemDetail::Open() {
  Popup::Open();
  if (!lineItem) return;
  UpdateView();
  ShowNewTitle();
  tween::PopIn(itemIcon->node(), 0.35f);
}

void PopupItemDetail::Update() { rays->rotation -= 360 / kRaysTurnSeconds * Time::Delta(); }

void PopupItemDetail::ShowNewTitle() {
  // Compared with this card's key, so opening another card leaves newKey waiting for its own.
  const bool isNew = newKey == lineItem->Key();
  newTitlePlate->SetActive(isNew);
  if (!isNew) return;
  newTitle->SetText(
      ToLocalizedString(newKey.starts_with("special_") ? "popup_collection_title_2" : "popup_collection_title_1"));
  // Cleared after the title is chosen from it, so that the celebration plays once.
  newKey.clear();
  // Stops a wobble left from an earlier opening, which would fight over the scale. The ribbon then
  // stays at 0 for half a second and settles at full size after three steps of 0.05 seconds.
  tween::Kill(*newTitlePlate);
  newTitlePlate->SetScale(0);
  const Tween wobble = tween::Sequence(*newTitlePlate).AppendInterval(0.5f);
  for (const Vec2 scale : {Vec2{1.1f, 0.9f}, Vec2{0.9f, 1.1f}, Vec2{1, 1}}) {
    wobble.Append(tween::Scale(*newTitlePlate, scale, 0.05f).SetEase(Ease::Linear));
  }
}

// Redraws everything from the card and the save, and may be called again while the window is open.
// It first hides the optional parts, so each kind switches on only what it needs.
void PopupItemDetail::UpdateView() {
  const Vec2 size = lineItem->Icon().Size();
  // The colour is picked by the enum's value, so kStageColors must keep the order of eItemType,
  // with None first.
  stage->color = Lerp(kStageColors[static_cast<size_t>(lineItem->ItemType())], theme::kWhite, 0.45f);
  itemIcon->SetSprite(lineItem->Icon());
  // The smallest factor wins, which keeps the proportions. A picture of 100 by 100 grows by 1.6 to
  // 160 by 160; one of 560 by 180 is halved to 280 by 90.
  itemIcon->node().SetSize(size * std::min({kMostZoom, kPictureRoom.x / size.x, kPictureRoom.y / size.y}));
  itemName->SetText(lineItem->Name());
  itemDesc->SetText(lineItem->Desc());
  adIcon->SetActive(lineItem->IsAdItem() && !lineItem->IsOwned());

  // A countdown left running would go on writing its cost on the button of the new contents.
  countDownRoutine.Stop();
  descLines->Clear();
  gauge->SetActive(false);
  button->SetActive(false);
  buttonShare->SetActive(false);
  SetContents();
  // Comes after the name is set, because it replaces the name of an unmet cat with a question
  // mark.
  SetHide(lineItem->ItemType() == Kind::Customers && !lineItem->IsOwned());
}

void PopupItemDetail::SetContents() {
  switch (lineItem->ItemType()) {
    case Kind::Tools: return SetToolContents();
    case Kind::Decorations: return SetDecorationContents();
    case Kind::Staffs: return SetStaffContents();
    case Kind::Customers: return SetCustomerContents();
    case Kind::None: break;
  }
}

// Leaves only the outline of a cat that has not been met.
void PopupItemDetail::SetHide(bool hide) {
  LineItem::ShowAsSilhouette(*itemIcon, hide);
  itemDesc->SetActive(!hide);
  if (hide) itemName->SetText("?");
}

void PopupItemDetail::SetLevel(int level) { itemName->SetText(fmt::format("{} [LV.{}]", lineItem->Name(), level)); }

// Makes the one button into whatever the kind needs now. The node's name changes with it, so a
// lookup by name finds it only in that role.
void PopupItemDetail::SetButton(const Action& action) {
  button->SetActive(true);
  button->node().name = action.name;
  buttonAction = action.onClick;
  kit::SetInteractable(*button, buttonAction != nullptr);
  if (buttonAction) {
    kit::SetStyle(*button, action.style);
  } else {
    View(button->node()).Background("ui_round", theme::kMint);
  }
  // Both sizes are set on each call, since the same button may turn from an action into a label
  // and back.
  View(button->node()).Padding(buttonAction ? Insets{20, 6, 20, 12} : Insets{20, 6}).Height(buttonAction ? 84 : 60);
  buttonTitle->SetText(ToLocalizedString(action.titleKey));
  SetCost(action.icon, action.cost);
}

// An empty cost hides the price, while "0" shows a text in place of the number.
void PopupItemDetail::SetCost(Sprite icon, const std::string& cost) {
  buttonCost->SetActive(!cost.empty());
  buttonCost->Set(icon, cost == "0" ? ToLocalizedString("local_51") : cost);
}

void PopupItemDetail::SetPurchaseButton(std::string_view titleKey) {
  SetButton({"buttonBuy", titleKey, kit::Primary, &PopupItemDetail::OnEventPurchase, lineItem->PriceIcon(),
             lineItem->IsAdItem() ? ToLocalizedString("free") : N0(lineItem->Price().amount)});
}

void PopupItemDetail::OnEventPurchase() {
  // Keeps a second tap from paying again for something already owned.
  if (lineItem->IsOwned()) return;
  const Kind kind = lineItem->ItemType();
  // The checks run before any payment or advert. When one fails it has told the player itself, and
  // the remaining branches do not match the kind.
  if (kind == Kind::Tools && CheckFootPrints(lineItem->ToolSpec().need_foot)) {
    Purchase("ad_item_tool_", &PopupItemDetail::GrantTool);
  } else if (kind == Kind::Staffs && CheckFootPrints(lineItem->StaffSpec().need_foot)) {
    Purchase("ad_item_staff_", &PopupItemDetail::GrantStaff);
  } else if (kind == Kind::Decorations && CheckFootPrints(lineItem->DecoSpec().need_foot) && CheckObstacles()) {
    Purchase("ad_item_deco_", &PopupItemDetail::GrantDecoration);
  }
}

bool PopupItemDetail::Refuse(std::string_view textKey) {
  GameUIManager::ShowAlert(ToLocalizedString(textKey));
  return false;
}

bool PopupItemDetail::CheckFootPrints(int needFoot) {
  if (Player().FootPrint() >= needFoot) return true;
  Refuse("local_32");
  CheckFootPrintTutorial();
  return false;
}

// Follows the refusal's alert. The count is kept in the preferences, so it outlasts this window.
void PopupItemDetail::CheckFootPrintTutorial() {
  const int hints = Preferences::GetInt(kFootHintCount);
  if (hints >= kMostFootHints || Player().FootPrint() >= kBeginnerFootPrints) return;
  CloseWithCatalogue();
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, "foot_tutorial");
  Preferences::SetInt(kFootHintCount, hints + 1);
}

bool PopupItemDetail::PayHearts(int64_t amount) {
  // Refuse runs only if the hearts could not be taken, and its false becomes the answer.
  return Player().TrySubCurrency(CurrencyType::Heart, amount) || Refuse("local_31");
}

// Both ways of paying end in the same step, which grants nothing unless it is told that the price
// was paid or the advert earned.
void PopupItemDetail::Purchase(std::string_view advertPlacement, void (PopupItemDetail::*grant)()) {
  // The grant is captured by value, because the advert may answer after this call has returned.
  const auto deliver = [this, grant](bool earned) {
    if (!earned) return;
    (this->*grant)();
    // Comes after the grant, so that handlers and cards find the item already owned.
    EndPurchase();
  };
  if (lineItem->IsAdItem()) {
    AdNetworkManager::ShowRewardAd(fmt::format("{}{}", advertPlacement, lineItem->Key()), deliver);
  } else {
    const auto [currency, amount] = lineItem->Price();
    deliver(currency == CurrencyType::Heart ? PayHearts(amount) : Player().TrySubCurrency(currency, amount));
  }
}

void PopupItemDetail::EndPurchase() {
  OnEventPositive.Raise();
  OnEventPositive.Clear();
  // PopupOrder listens for this and redraws the cards in view.
  GameEventManager::Send(WorldEvent::UPDATE_POPUP_LINE_ITMES);
}

void PopupItemDetail::CloseWithCatalogue() {
  OnClickClose();
  // The window can also be opened from the Album, when there may be no catalogue to close.
  if (PopupManager::IsOpened(Type::Order)) PopupManager::ClosePopup(Type::Order);
}

/*
 * Draws the card of a decoration, tool, member of staff or customer, and opens its detail window
 * on a tap. An InitItem overload stores the spec and calls Bind, which sets the key, picture, name
 * and price and then updates the state. Ownership is read from the player's data at each update,
 * while price and wording come from the spec. The foot of a card has one place that the price, a
 * tool's gauge and a state share, so UpdateSelected decides which of them is seen.
 */
#include "shop/catalogue/LineItem.h"

#include "core/ResourceManager.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "data/spec/GameSpec.h"
#include "progression/events/PeriodicEventManager.h"
#include "shop/catalogue/PopupItemDetail.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"

namespace {

// Compared with the whole key as Bind receives it, so "8_2_2" is slot 2 of decoration group "8_2".
constexpr std::array<std::string_view, 5> kAdvertKeys{"8_2_2", "18_2_2", "tool_8", "staff_3", "staff_11"};
constexpr Vec2 kPictureCentre{0, 38};
constexpr float kPictureEdge = 116;
constexpr float kFootBottom = 11;
constexpr float kFootHeight = 36;
// A state that is too long for one line at a readable size takes two, on a taller pill, and the name moves up with it.
// The room is that of the narrowest card, less the pill's round ends.
constexpr float kStateSide = 12;
constexpr float kStateRoom = 138;
constexpr float kStateSmallest = 15;
constexpr float kTwoLineFootHeight = 48;
// The name stands on the foot, a little apart from it, and has two lines' room up to the picture.
constexpr float kNameAboveFoot = 4;
// 11 + 36 + 4 = 51, so with a one-line foot the name's box reaches from 51 to 93 above the card's
// lower edge.
constexpr float kNameBottom = kFootBottom + kFootHeight + kNameAboveFoot;
constexpr float kNameHeight = 42;
constexpr Text::Style kNameStyle = theme::OnBottom(theme::Sized(theme::kSmall, 18));
// A cat not met yet is a black shape, nameless, whose outline alone gives it away.
constexpr Color kSilhouette{0, 0, 0, 1};

// Every part has a place and a size of its own, so that no text is set before it is seen.
View Strip(View view, float bottom, float height, float side) {
  return view.Span(anchor::kBottomLeft, anchor::kBottomRight, {side, 0}).Height(height).Offset({0, bottom});
}

// The side margin equals the bottom one. Each foot starts hidden, until UpdateSelected picks one.
View Foot(View view) { return Strip(view, kFootBottom, kFootHeight, kFootBottom).Hidden(); }

// The icon and the label must be built before the PriceTag is added, since its constructor
// arguments dereference the pointers that are bound while building.
View PriceFoot() {
  Image* icon = nullptr;
  Text* amount = nullptr;
  const View tag =
      View()
          .Background("ui_pill", theme::kStone)
          .With({
              kit::Picture({}, 26).At(anchor::kLeft, {8, 0}).Bind(icon),
              kit::Label({}, theme::Right(theme::OneLine(theme::kSmall))).Fill({38, 0, 12, 0}).As(FIELD(amount)),
          });
  return Foot(tag.Add<PriceTag>(*icon, *amount));
}

}  // namespace

void LineItem::Awake() {
  // The label lies in a foot of its own, so the pill around it is reached later as itemCondition's
  // parent.
  const View state = kit::Label({}, theme::Sized(theme::kSmall, 19)).Fill({kStateSide, 4}).As(FIELD(itemCondition));
  kit::Pressable(node())
      .OnClick(this, &LineItem::OnClickItem)
      .Background("ui_round")
      .Height(kHeight)
      .With({
          View().Background("ui_outline").Fill().Hidden().As(FIELD(selected)),
          kit::Picture().CenteredAt(anchor::kCenter, kPictureCentre).As(FIELD(itemIcon)),
          Strip(kit::Label({}, kNameStyle), kNameBottom, kNameHeight, 7).As(FIELD(itemName)),
          PriceFoot().As(FIELD(itemPrice)),
          Foot(View().With({state})),
          Foot(kit::Bar(theme::kSky)).As(FIELD(gauge)),
          kit::Picture("icon_advert", 36).At(anchor::kTopLeft, {9, -9}).Hidden().As(FIELD(adIcon)),
      });
}

LineItem* LineItem::Find(std::string_view key) {
  const auto found = lineItmes.find(key);
  return found == lineItmes.end() ? nullptr : found->second.get();
}

// Keys of decorations have three parts. A group with no number of its own gets a 0 in the middle:
// "14" with slot 3 becomes "14_0_3", while "18_2" with slot 2 becomes "18_2_2".
void LineItem::InitItem(const DecorationSpecData& spec, std::string_view groupId) {
  decorationSpecData = &spec;
  index = spec.id;
  const bool numbered = groupId.find('_') != std::string_view::npos;
  Bind(eItemType::Decorations, fmt::format("{}{}{}", groupId, numbered ? "_" : "_0_", spec.id), std::string(groupId),
       ResourceManager::GetDecorationSprite(spec.type, spec.id));
}

void LineItem::InitItem(const ToolSpecData& spec) {
  toolSpecData = &spec;
  Bind(eItemType::Tools, fmt::format("tool_{}", spec.id), std::to_string(spec.id),
       ResourceManager::GetToolSprite(spec.id));
}

void LineItem::InitItem(const StaffSpecData& spec) {
  staffSpecData = &spec;
  Bind(eItemType::Staffs, fmt::format("staff_{}", spec.id), std::to_string(spec.id),
       ResourceManager::GetDefaultDogSprite(spec.id)[0]);
}

void LineItem::InitItem(const CustomerSpecData& spec) {
  customerSpecData = &spec;
  // The figure's number is the part after the last underscore, so an id that ends in "_7" gives 7;
  // a part that is not a number gives 0.
  const int number = ParseInt(Split(spec.id, '_').back()).value_or(0);
  const SpriteSheet figure = spec.id.starts_with("special") ? ResourceManager::GetDefaultExtraSprite(number)
                                                            : ResourceManager::GetDefaultCatSprite(number);
  // A customer has no price or state, so the card is shorter by the height of the foot and the
  // name takes the foot's place. UpdateSelected returns early for customers, so this layout stays.
  View(node()).Height(kHeight - kFootHeight);
  itemIcon->node().position = {0, 20};
  Strip(itemName->node(), kFootBottom, kNameHeight, 7);
  Bind(eItemType::Customers, spec.id, spec.id, figure[0]);
}

// The overload must have stored its spec before this call, and the type is set first here, because
// the name, the price and the ownership are all looked up through them.
void LineItem::Bind(eItemType type, std::string rowKey, std::string ownId, Sprite icon) {
  itemType = type;
  node().name = key = std::move(rowKey);
  id = std::move(ownId);
  itemIcon->SetSprite(icon);
  Utils::SetNativeSize(*itemIcon, kPictureEdge);
  itemName->SetText(Name());
  if (type != eItemType::Customers) itemPrice->Set(PriceIcon(), PriceText());
  UpdateItem();
  // The first card with a key stays in the map; a later one with the same key is not entered
  // unless the stored pointer is null.
  if (!skipDicEnroll && !Find(key)) lineItmes[key] = this;
}

bool LineItem::IsAdItem() const { return std::ranges::count(kAdvertKeys, key) > 0; }

std::string LineItem::Name() const {
  // A name key set on the card wins over the spec's name, and then no suffix is added.
  if (!nameKey.empty()) return ToLocalizedString(nameKey);
  return VisitSpec([](const auto& spec) { return spec.name(); }) + suffix;
}

std::string LineItem::Desc() const {
  return VisitSpec([](const auto& spec) { return spec.desc(); });
}

// Calls `read` with the spec that fits the type. The lambda is compiled for all four spec types,
// so each must have the members it uses. A card with no type gives an empty string.
template <class Read>
std::string LineItem::VisitSpec(Read read) const {
  switch (itemType) {
    case eItemType::Tools: return read(ToolSpec());
    case eItemType::Staffs: return read(StaffSpec());
    case eItemType::Decorations: return read(DecoSpec());
    case eItemType::Customers: return read(CustomerSpec());
    case eItemType::None: break;
  }
  return {};
}

// The first match decides. An advert item costs nothing whatever its spec says, and a decoration
// that needs 5 clams and 100 hearts costs 5 clams alone. An amount of 0 is shown as free by
// PriceText.
LineItem::Cost LineItem::Price() const {
  if (IsAdItem()) return {};
  if (toolSpecData) return {CurrencyType::Heart, ToolSpec().need_heart};
  if (staffSpecData) return {CurrencyType::Heart, StaffSpec().need_heart};
  if (!decorationSpecData) return {};
  if (DecoSpec().need_clam > 0) return {CurrencyType::Clam, DecoSpec().need_clam};
  if (DecoSpec().need_event_currency > 0) return {CurrencyType::SeasonalPoint, DecoSpec().need_event_currency};
  return {CurrencyType::Heart, DecoSpec().need_heart};
}

Sprite LineItem::PriceIcon() const {
  const CurrencyType currency = Price().currency;
  // Only a decoration can be priced in seasonal points, so its spec is there to tell which event's
  // icon to use.
  return currency == CurrencyType::SeasonalPoint ? PeriodicEventManager::CurrencyIconOf(DecoSpec().event_type)
                                                 : ResourceManager::Icon(currency);
}

std::string LineItem::PriceText() const { return Price().amount > 0 ? N0(Price().amount) : ToLocalizedString("free"); }

bool LineItem::IsOwned() const {
  switch (itemType) {
    case eItemType::Tools: return Player().IsToolExist(ToolSpec().id);
    case eItemType::Staffs: return Player().IsStaffExist(StaffSpec().id);
    case eItemType::Decorations: return Player().IsPurchased(id, index);
    case eItemType::Customers: return Player().IsCollectedCustomer(id);
    case eItemType::None: break;
  }
  return false;
}

// Only staff can be held back, and not those in the advert list. The rest are for sale with an
// empty condition, or with "unlock_beach_heart" once the beach is unlocked; any other condition
// keeps them off sale.
bool LineItem::IsForSale() const {
  if (!staffSpecData || IsAdItem()) return true;
  const std::string& condition = StaffSpec().condition;
  return condition.empty() || (condition == "unlock_beach_heart" && Player().BeachUnlocked());
}

void LineItem::UpdateItem() {
  UpdateSelected();
  // It says how the row was got as well as how it is got.
  adIcon->SetActive(IsAdItem());
}

void LineItem::UpdateSelected() {
  if (itemType == eItemType::None) return;
  const bool owned = IsOwned();
  // A decoration can be owned without being in use, so its outline follows what is equipped; for
  // the other types owning is enough.
  const bool chosen = itemType == eItemType::Decorations ? Player().IsEquipped(id, index) : owned;
  selected->SetActive(chosen);
  if (itemType == eItemType::Customers) {
    ShowAsSilhouette(*itemIcon, !owned);
    itemName->SetText(owned ? Name() : "");
    return;
  }

  // Null for anything but a tool, so the gauge stays hidden on other cards.
  const ToolData* tool = toolSpecData ? Player().GetTool(ToolSpec().id) : nullptr;
  itemPrice->SetActive(!owned && IsForSale());
  gauge->SetActive(tool != nullptr);
  // An owned card shows its state unless a gauge does so instead; one not owned shows it only when
  // it cannot be bought, where the price is hidden.
  itemCondition->node().parent()->SetActive(owned ? !tool : !IsForSale());
  // Puts the name back in its usual place, since an earlier state on a taller pill may have raised
  // it. ShowState below may raise it again.
  Strip(itemName->node(), kNameBottom, kNameHeight, 7);
  if (tool) {
    // At the highest level the gauge is full whatever the experience. A tool at level 0 is called
    // owned, with no level number.
    gauge->Set(tool->IsMaxLevel() ? 1 : tool->ExpRate(),
               tool->level > 0 ? Localized("ui_level_short", tool->level) : ToLocalizedString("ui_order_owned"));
  } else if (chosen) {
    ShowState(staffSpecData ? "ui_order_hired" : "local_47", theme::kMint);
  } else if (owned) {
    ShowState("ui_order_owned", theme::kYellow.WithAlpha(0.45f));
  } else if (!IsForSale()) {
    // The condition doubles as the key of the text that explains it. IsForSale is false only for
    // staff, so the staff spec is there.
    ShowState(StaffSpec().condition, theme::kWell);
  }
}

void LineItem::ShowState(std::string_view textKey, Color color) {
  itemCondition->SetText(ToLocalizedString(textKey));
  // Scales the width measured at the label's own size down to the smallest readable one. At size
  // 19, a text 190 wide counts as 190 * 15 / 19 = 150, more than 138, so the pill is 48 high and
  // the name starts at 11 + 48 + 4 = 63. A text 171 wide counts as 135 and stays on one line.
  const float oneLine = itemCondition->Measure(Node::kUnbounded).x * kStateSmallest / itemCondition->style().size;
  const float height = oneLine > kStateRoom ? kTwoLineFootHeight : kFootHeight;
  Strip(View(*itemCondition->node().parent()).Background("ui_pill", color), kFootBottom, height, kFootBottom);
  Strip(itemName->node(), kFootBottom + height + kNameAboveFoot, kNameHeight, 7);
}

void LineItem::ShowAsSilhouette(Image& picture, bool silhouette) {
  // The colour is set both ways, so a customer met since the last update gets its own colours
  // back.
  picture.color = silhouette ? kSilhouette : theme::kWhite;
}

void LineItem::OnClickItem() {
  if (itemType == eItemType::None) return;
  // The window is given this card before it opens, so that it has its content by then.
  PopupItemDetail& detail = PopupManager::Get<PopupItemDetail>().SetItem(*this);
  // A cat may be met while the window shows something else.
  detail.IsOpen() ? detail.Open() : PopupManager::OpenPopup(Popup::Type::OrderDetail);
  // A tap counts as having seen the card, so its notification goes, if it has one.
  if (notification) notification->Hide();
}

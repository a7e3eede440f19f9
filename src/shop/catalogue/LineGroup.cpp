#include "shop/catalogue/LineGroup.h"

#include "core/ResourceManager.h"
#include "data/records/DecorationData.h"
#include "data/spec/SpecDataManager.h"
#include "shop/catalogue/LineItem.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/CommonButtonAnimation.h"

namespace {

// The header is as tall as a thumb, and the cards begin a little under its lower edge, which they take the taps of.
constexpr float kHeaderHeight = 56;
constexpr float kCardsTop = 50;
constexpr float kGap = 12;
constexpr float kFoldSeconds = 0.15f;
// Folded, a group shows its first line of cards. Unfolded, it is as tall as the farthest of its bound slots asks: from
// the 13th on five lines, from the 10th four, from the 7th three, and two below that.
constexpr float kFoldedHeight = 275;
constexpr float kShortestUnfolded = 500;
constexpr std::array kUnfoldedHeights{std::pair{13, 1187.f}, std::pair{10, 958.f}, std::pair{7, 729.f}};

}  // namespace

void LineGroup::Awake() {
  const View header = View().Named("buttonFold").Span(anchor::kTopLeft, anchor::kTopRight).Height(kHeaderHeight);
  kit::Pressable(header)
      .OnClick(this, &LineGroup::Fold)
      .With({
          kit::Label("deco_type_name_" + id, theme::Left(theme::OneLine(theme::Sized(theme::kHeading, 26))))
              .Fill({22, 4, 70, 0}),
          kit::Picture("ui_chevron").CenteredAt(anchor::kRight, {-34, -2}).Bind(chevron),
      });
  header.node().Get<CommonButtonAnimation>()->root = chevron;
  View(node())
      .Background("ui_round", theme::kWell)
      .Clipped()
      .With({
          header,
          kit::Grid(kColumns, {}).Spacing(kGap).Fill({kGap, kCardsTop, kGap, 0}).Bind(grid),
      });
}

void LineGroup::Init() {
  for (int slot = 1; slot < DecorationSpecData::SERIES; ++slot) {
    const DecorationSpecData* spec = SpecDataManager::GetDecorationSpec(DecorationData::GetDecoType(id), slot);
    if (!spec || !ResourceManager::CanDraw(*spec)) continue;
    lineItems.push_back(&grid->AddChild<LineItem>(""));
    lineItems.back()->InitItem(*spec, id);
  }
  View(node()).Height(Height());
  ShowCards();
}

void LineGroup::UpdateView() {
  for (LineItem* item : lineItems) item->UpdateItem();
}

float LineGroup::Height() const {
  if (folded) return kFoldedHeight;
  int farthest = 0;
  for (LineItem* item : lineItems) farthest = std::max(farthest, item->Index());
  for (const auto& [slot, height] : kUnfoldedHeights) {
    if (farthest >= slot) return height;
  }
  return kShortestUnfolded;
}

// The cards that are folded away take no part in layout or drawing.
void LineGroup::ShowCards() {
  for (int i = kColumns; i < std::ssize(lineItems); ++i) lineItems[i]->SetActive(!folded);
}

void LineGroup::Fold() {
  folded = !folded;
  if (!folded) ShowCards();
  tween::Kill(node());
  tween::Resize(node(), {0, Height()}, kFoldSeconds).SetEase(Ease::OutBack).OnComplete([this] { ShowCards(); });
  tween::Rotate(*chevron, folded ? 0 : 180, kFoldSeconds);
}

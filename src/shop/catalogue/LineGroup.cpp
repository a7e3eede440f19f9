#include "shop/catalogue/LineGroup.h"

#include "core/ResourceManager.h"
#include "data/records/DecorationData.h"
#include "data/spec/SpecDataManager.h"
#include "shop/catalogue/LineItem.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/CommonButtonAnimation.h"

namespace {

constexpr float kHeaderHeight = 58;
constexpr float kGap = 12;
constexpr float kFoldSeconds = 0.15f;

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
          kit::Grid(kColumns, {}).Spacing(kGap).Fill({kGap, kHeaderHeight, kGap, 0}).Bind(grid),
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
  const int lines = folded ? 1 : (static_cast<int>(lineItems.size()) + kColumns - 1) / kColumns;
  return kHeaderHeight + static_cast<float>(lines) * (LineItem::kHeight + kGap);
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

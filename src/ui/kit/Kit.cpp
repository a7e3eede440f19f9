/*
 * Builds the plain views and surfaces that the other controls and the windows are made of. Most
 * are short chains: Tag and Bubble start from Row, Well and Card from Column, and Label from
 * Words. Calls in a chain act on the same view, so a later setting replaces an earlier default, as
 * Card's own Spacing replaces kGap.
 */
#include "ui/kit/Kit.h"

#include "ui/widgets/LocalizedText.h"

namespace kit {
namespace {

constexpr float kGap = 14;
constexpr float kTitleRoom = 58;

constexpr std::array kRibbons{"ribbon_coral", "ribbon_mint",   "ribbon_sky", "ribbon_lilac",
                              "ribbon_pink",  "ribbon_orange", "ribbon_red"};

// The plate grows with its title up to the close button; a longer title is set smaller.
View TitlePlate(std::string_view key, const FrameOptions& options) {
  const View plate = View().Named("ribbon").Background(kRibbons[static_cast<size_t>(options.ribbon)]);
  // White alone is faint on the paler plates.
  Text::Style style = theme::kTitle;
  style.outlineWidth = 3;
  style.outlineColor = theme::kInk;
  const View title = Label(key, style).Named("title");
  // In a frame 620 wide the limits are 330 and 470: a title measuring 200 would need 290 and gets
  // 330, and one of 500 would need 590 and gets 470. The inner max keeps the upper limit from
  // falling below the lower, which clamp requires; a frame of 400 would otherwise give 250.
  const float width =
      std::clamp(title.node().Measure(Node::kUnbounded).x + 90, 330.f, std::max(options.width - 150, 330.f));
  return plate.Size(width, 116).At(anchor::kTop, {0, 76}).With({title.Fill({28, 40, 28, 4})});
}

}  // namespace

View Row(const Views& children) { return View().Row(children).Spacing(kGap); }
View Column(const Views& children) { return View().Column(children).Spacing(kGap); }
View Grid(int columns, const Views& children) { return View().Grid(columns, children).Spacing(12); }
View Stack(const Views& children) { return View().Stack(children); }
View SafeArea(const Views& children) { return View().Fill().Add<SafeAreaRect>().With(children); }

View Scroll(View content) {
  // The view reaches into the margin on its right, so that the thumb runs beside the content.
  constexpr float kThumbLane = 17;
  const View thumb = View().Background("ui_pill", theme::kInk.WithAlpha(0.22f)).Size(7, 48).At(anchor::kTopRight);
  const View view =
      View().Fill({0, 0, -kThumbLane, 0}).With({content, thumb}).Add<ScrollView>(content.node(), &thumb.node());
  // Gives back the 17 that the view took on the right, so the content is as wide as the outer
  // node. Both anchors are at the top, which leaves its height free to exceed the view's.
  content.Span(anchor::kTopLeft, anchor::kTopRight, {0, 0, kThumbLane, 0});
  return View().Named("scroll").Grow().With({view});
}

View CanvasIn(Node& parent, std::string name, int order) {
  return parent.AddChild<Canvas>(std::move(name), order).node();
}

Node& InWorld(Node& parent, Vec2 offset, View view, Sorting sorting) {
  Node& holder = parent.AddChild("", offset);
  holder.sorting = sorting;
  // The scale from art to world units goes on a view in between, so a caller can move or scale the
  // holder without undoing it.
  View().Scaled(Screen::kArtUnit).With({view}).Into(holder);
  return holder;
}

View Label(std::string_view key, const Text::Style& style) {
  const View label = Words({}, style);
  // An empty key adds no LocalizedText, so the label starts empty and its text is the caller's to
  // set.
  return key.empty() ? label : label.Add<LocalizedText>(std::string(key));
}

View Words(std::string text, const Text::Style& style) { return View().Add<Text>(std::move(text), style); }
View Picture(Sprite sprite, float edge) { return View().Add<Image>(sprite).Size(edge, edge); }

View Spinner() {
  const View paws = Picture("hud_spinner");
  // A full turn ends where it began, so with a linear ease the loop shows no seam.
  tween::Rotate(paws.node(), -360, 1.6f).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  return paws;
}

View Frame(std::string_view titleKey, const FrameOptions& options) {
  const View frame = View().Named("popupRect").Background("ui_window").Solid().Size(options.width, options.height);
  // The title plate is pinned over the frame's top edge, so a titled frame starts its content at
  // 58 instead of 36.
  frame.CenteredAt(anchor::kCenter, {0, -30}).Spacing(18).Padding({30, titleKey.empty() ? 36 : kTitleRoom, 30, 40});
  return titleKey.empty() ? frame : frame.With({TitlePlate(titleKey, options)});
}

View CloseButton() {
  // The picture is 62 wide in a square of 92, so the button answers a little beyond what is drawn.
  return Pressable(Stack({Picture("ui_close", 62)}).Size(92, 92))
      .Named("buttonClose")
      .CenteredAt(anchor::kTopRight, {-22, -20});
}

View Dim() { return View().Background("ui_blank", theme::kDim).Fill().Solid(); }
View Well(const Views& children) { return Column(children).Background("ui_round", theme::kWell).Padding(16); }
View Card(const Views& children) { return Column(children).Background("ui_round").Spacing(kTightGap).Padding(12); }

View Tag(const Views& children, Color color) {
  return Row(children).Background("ui_pill", color).Height(36).Spacing(kTightGap).Padding({12, 0});
}

View Bubble(const Views& children) {
  const View body = Row(children).Background("ui_outlined").Spacing(kTightGap).Padding({12, 9});
  // The padding of 10 below the body is the room for the tail, and the pivot on the stack's lower
  // edge puts the tail's tip at the bubble's position.
  return Stack({body.With({Picture("ui_tail").CenteredAt(anchor::kBottom, {0, -2})})})
      .Padding({0, 0, 0, 10})
      .Pivot(anchor::kBottom);
}

}  // namespace kit

/*
 * Builds the controls by styling a view, adding the component that gives it its behaviour, and
 * returning it for the caller to place. The rectangular buttons all pass through ButtonWith and
 * then Pressable, which the round button and the tabs use too, so a change there reaches them all.
 * Controls with moving parts first bind those parts to local pointers and then hand them to the
 * component that drives them. The setters for buttons rely on the structure built here.
 */
#include "ui/kit/Kit.h"
#include "ui/widgets/CommonButtonAnimation.h"

namespace kit {
namespace {

// Indexed by Style, so the order must match that enum: Coral is 4 and takes "button_coral".
constexpr std::array kButtonFaces{"button_yellow", "button_mint",  "button_quiet",
                                  "button_cream",  "button_coral", "button_sky"};

// The label fills the face's height, so that a long translation breaks or shrinks instead of running out.
View ButtonLabel(std::string_view key) { return Label(key, theme::Sized(theme::kBody, 25)).Named("label"); }

View Track() { return View().Background("ui_pill_outlined", theme::kStone); }
View TrackFill(Color color) { return View().Background("ui_pill", color).Fill(4); }

}  // namespace

View Pressable(View view) { return view.Add<engine::Button>().Add<CommonButtonAnimation>(); }

View ButtonWith(const Views& children, Style style) {
  const View button = Row(children).Background(kButtonFaces[style]).Height(76).Spacing(10).Padding({20, 6, 20, 12});
  button.node().SetGrow({1, 0});
  // Stretch gives the label the height inside the padding, 76 - 6 - 12 = 58, which a wrapped
  // translation can use.
  return Pressable(button.Aligned(Align::Stretch));
}

View Button(std::string_view key, Style style) { return ButtonWith({ButtonLabel(key)}, style); }

View IconButton(Sprite icon, std::string_view key, Style style) {
  return ButtonWith({Picture(icon, 42).Named("icon"), ButtonLabel(key)}, style);
}

View AdvertButton(std::string_view key) { return IconButton("icon_advert", key, Positive); }

View PriceButton(std::string_view key, Sprite currency, View amount) {
  return ButtonWith({Label(key, theme::kPrice), Picture(currency, 38), amount});
}

View RoundButton(Sprite icon, std::string_view key) {
  const View button = View().Size(88, 88).With(
      {Picture("ui_circle").At(anchor::kCenter), Picture(icon, 48).Named("icon").At(anchor::kCenter, {0, 3})});
  // Without a key no caption is added, so no empty tag shows beneath the button.
  if (!key.empty()) {
    const View caption = Label(key, theme::OneLine(theme::Sized(theme::kSmall, 15))).Tint(theme::kCream).Named("label");
    const View tag = Tag({caption}, theme::kInk).Height(24).Padding({8, 0});
    button.With({Row({tag}).Size(96, 24).CenteredAt(anchor::kBottom, {0, 6})});
  }
  return Pressable(button);
}

void SetInteractable(engine::Button& button, bool interactable) {
  button.interactable = interactable;
  // The flag and the lock must change together, or a dead button would still squash. The button
  // has to come from Pressable, since the animation is used without a check.
  button.node().Get<CommonButtonAnimation>()->IsLocked = !interactable;
}

void SetLabel(engine::Button& button, std::string text) {
  // Takes the first Text under the button, so there must be one: a RoundButton without a key has
  // none, and at(0) throws.
  button.node().GetAll<Text>().at(0)->SetText(std::move(text));
}
void SetStyle(engine::Button& button, Style style) { View(button.node()).Background(kButtonFaces[style]); }

View Tabs(const std::vector<std::string>& keys) {
  const View row = Row({}).Height(64).Spacing(8).Aligned(Align::Stretch);
  // The bar sits on the row itself and finds its tabs by their position among the row's children,
  // so nothing but tabs may be added to this row.
  TabBar& bar = row.node().Add<TabBar>();
  for (int index = 0; const std::string& key : keys) {
    const View tab =
        Row({Label(key, theme::Sized(theme::kBody, 22))}).Aligned(Align::Stretch).Spacing(4).Padding({8, 3});
    Pressable(tab).Named(fmt::format("tab{}", index)).Grow().Into(row.node());
    // The index is captured by value, as the loop goes on to change it. A tap only raises the
    // signal; the selection stays as it is until a handler calls Select.
    tab.OnClick(&bar, [&bar, index] { bar.onTap.Raise(index); });
    ++index;
  }
  // Select walks the row's children, so it comes after the loop that adds them. It does not raise
  // onTap.
  bar.Select(0);
  return row;
}

View Price(Sprite icon, std::string text) {
  Image* image = nullptr;
  Text* amount = nullptr;
  const View tag = Tag({Picture({}, 28).Bind(image), Label({}, theme::OneLine(theme::kSmall)).As(FIELD(amount))});
  // The component takes references, so both parts must be built and bound before the pointers are
  // followed here.
  tag.node().Add<PriceTag>(*image, *amount).Set(icon, std::move(text));
  return tag;
}

View Bar(Color color) {
  Image* fill = nullptr;
  Text* label = nullptr;
  const View bar =
      Track().Height(32).With({TrackFill(color).Bind(fill),
                               Label({}, theme::OneLine(theme::Sized(theme::kSmall, 18))).Fill({10, 0}).Bind(label)});
  bar.node().SetGrow({1, 0});
  bar.node().Add<Gauge>(*fill, *label).Set(0);
  return bar;
}

View Slider() {
  Image* fill = nullptr;
  const View knob = Picture("ui_knob");
  // Inset by 17 above and below, the track is 64 - 34 = 30 high, while the slider itself keeps the
  // full 64.
  const View track = Track().Fill({18, 17}).With({TrackFill(theme::kMint).Bind(fill), knob});
  const View slider = View().Height(64).With({track}).Add<engine::Slider>(*fill, knob.node());
  slider.node().SetGrow({1, 0});
  return slider;
}

View Switch() {
  constexpr float kTravel = 22;
  // The switch is built in its off state, with the knob at -22 on a stone track. Only a raised
  // change moves the knob to 22 and tints the track mint.
  const View knob = Picture("ui_knob").Offset({-kTravel, 0});
  const View track = Track().Size(96, 52).With({knob}).Add<CommonButtonAnimation>();
  track.node().Add<Toggle>().onValueChanged.Connect([track, knob](bool on) {
    track.Tint(on ? theme::kMint : theme::kStone);
    tween::MoveLocalX(knob.node(), on ? kTravel : -kTravel, 0.12f);
  });
  return track;
}

View Input(std::string_view placeholderKey) {
  Text* label = nullptr;
  // The placeholder and the typed text share this style and the same insets, so that they lie on
  // the same spot. Verbatim keeps what the player types from being read as markup.
  const Text::Style style = theme::Verbatim(theme::OneLine(theme::Sized(theme::kBody, 27)));
  const View placeholder = Label(placeholderKey, theme::Colored(style, theme::kSoftInk.WithAlpha(0.6f))).Fill({14, 0});
  const View caret = View().Background("ui_blank", theme::kInk).Size(2.5f, 32);
  const View field = View().Background("ui_outlined").Height(70);
  field.With({placeholder, Label({}, style).Bind(label).Fill({14, 0}).With({caret})}).node().SetGrow({1, 0});
  return field.Add<InputField>(*label, placeholder.node(), caret.node());
}

}  // namespace kit

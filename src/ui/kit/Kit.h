#pragma once

#include "core/Localization.h"
#include "ui/kit/Theme.h"
#include "ui/kit/Widgets.h"

// The pieces that every window is built from. Each function returns a new view; a `key` is a text key.
namespace kit {

// ---- Arranging

// The least room between two things side by side, as on a card or a tag.
inline constexpr float kTightGap = 6;

View Row(const Views& children);
View Column(const Views& children);
View Grid(int columns, const Views& children);
View Stack(const Views& children);
// Fills its parent, and holds what is pinned to the edges clear of a notch.
View SafeArea(const Views& children);
// Scrolls its content. It takes the spare height of its column, or give it a height. Binds a ScrollView.
View Scroll(View content);
// A new canvas under a node. Binds a Canvas.
View CanvasIn(Node& parent, std::string name, int order);
// Puts a view into the world, over the characters, at an offset in world units. The returned holder is unscaled.
Node& InWorld(Node& parent, Vec2 offset, View view, Sorting sorting = {Layer::FX, 1});

// ---- Words and pictures. They bind a Text or an Image.

View Label(std::string_view key = {}, const Text::Style& style = theme::kBody);
// A text that is no key.
View Words(std::string text, const Text::Style& style = theme::kBody);
// Fitted into a square, or at its own size.
View Picture(Sprite sprite = {}, float edge = 0);
// A ring of paws that turns while the player waits.
View Spinner();

// ---- Surfaces

enum class Ribbon { Coral, Mint, Sky, Lilac, Pink, Orange, Red };

struct FrameOptions {
  float width = 620;
  // 0 takes the height of the content. kTallFrame suits a window with a list.
  float height = 0;
  Ribbon ribbon = Ribbon::Coral;
  // Of a Window: whether it has the round close button.
  bool closable = true;
};
inline constexpr float kTallFrame = 980;
// The widest a frame may be for its close button, on its corner, to stay on the screen.
inline constexpr float kWideFrame = 660;

// The frame of a window as an empty column, centred in its parent. Without a key it has no title plate.
View Frame(std::string_view titleKey, const FrameOptions& options = {});
// The round button on a frame's corner, named "buttonClose".
View CloseButton();
// Over the whole of its parent; takes the pointer.
View Dim();
// A sunken area that groups things, and a white tile to put on one. Both are columns.
View Well(const Views& children);
View Card(const Views& children);
// A small rounded row for a state or an amount.
View Tag(const Views& children, Color color = theme::kStone);
// A speech bubble whose tail's tip is its pivot.
View Bubble(const Views& children);

// ---- Controls

enum Style { Primary, Positive, Quiet, Cream, Coral, Sky };

// Buttons share the width of their row and fill that of their column, unless given one. They bind a Button.
View Button(std::string_view key, Style style = Primary);
View IconButton(Sprite icon, std::string_view key, Style style = Primary);
// Leads to an advert, and through it to something extra.
View AdvertButton(std::string_view key);
// Says what it costs. `amount` is a label, whose text is the caller's to set.
View PriceButton(std::string_view key, Sprite currency, View amount);
// A button with content of its own, in a row.
View ButtonWith(const Views& children, Style style = Primary);
// The round menu button, with its caption beneath if there is a key.
View RoundButton(Sprite icon, std::string_view key = {});
// Makes any view a button that squashes and sounds.
View Pressable(View view);
// A button that is not interactable neither answers nor squashes.
void SetInteractable(engine::Button& button, bool interactable);
void SetLabel(engine::Button& button, std::string text);
void SetStyle(engine::Button& button, Style style);

// Binds a TabBar. The tabs are named "tab0", "tab1"...
View Tabs(const std::vector<std::string>& keys);
// An icon and an amount. Binds a PriceTag.
View Price(Sprite icon = {}, std::string text = {});
// Binds a Gauge.
View Bar(Color color = theme::kMint);
// They bind the engine's Slider, Toggle and InputField.
View Slider();
View Switch();
View Input(std::string_view placeholderKey);

}  // namespace kit

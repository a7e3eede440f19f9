#pragma once

#include "core/Prelude.h"

// The colours, text styles and layers of the whole interface.
namespace theme {

inline constexpr Color kInk = Color::Hex(0x5b4034);
inline constexpr Color kSoftInk = Color::Hex(0x8a7263);
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kCream = Color::Hex(0xfff8ea);
inline constexpr Color kWell = Color::Hex(0xf6ebd6);
inline constexpr Color kStone = Color::Hex(0xece2d2);
inline constexpr Color kYellow = Color::Hex(0xffd751);
inline constexpr Color kCoral = Color::Hex(0xff8a7a);
inline constexpr Color kPink = Color::Hex(0xffb9b9);
inline constexpr Color kMint = Color::Hex(0x8fd3b0);
inline constexpr Color kSky = Color::Hex(0x9ed8f0);
inline constexpr Color kLilac = Color::Hex(0xc6b3ee);
// Dark enough for text on cream.
inline constexpr Color kBad = Color::Hex(0xd9534f);
inline constexpr Color kGood = Color::Hex(0x3f9468);
// Over whatever lies behind a window.
inline constexpr Color kDim = Color::Hex(0x3a2820, 0.55f);

inline constexpr Text::Style kTitle{.size = 34, .color = kWhite, .wrap = false};
inline constexpr Text::Style kHeading{.size = 28, .color = kInk};
inline constexpr Text::Style kBody{.size = 24, .color = kInk};
inline constexpr Text::Style kSmall{.size = 20, .color = kInk};
inline constexpr Text::Style kNote{.size = 19, .color = kSoftInk};
inline constexpr Text::Style kNumber{.size = 24, .color = kInk, .wrap = false};
// On a button that costs something.
inline constexpr Text::Style kPrice{.size = 28, .color = kInk, .wrap = false};
// Readable on any picture.
inline constexpr Text::Style kOutlined{.size = 28, .color = kWhite, .outlineWidth = 4, .outlineColor = kInk};

constexpr Text::Style Sized(Text::Style style, float size) { return style.size = size, style; }
constexpr Text::Style Colored(Text::Style style, Color color) { return style.color = color, style; }
constexpr Text::Style Left(Text::Style style) { return style.align = TextAlign::Left, style; }
constexpr Text::Style Right(Text::Style style) { return style.align = TextAlign::Right, style; }
constexpr Text::Style OneLine(Text::Style style) { return style.wrap = false, style; }
// Keeps to the bottom of its box, however many lines it takes.
constexpr Text::Style OnBottom(Text::Style style) { return style.onBottom = true, style; }
// For text from outside the game.
constexpr Text::Style Verbatim(Text::Style style) { return style.rich = false, style; }

// The order of the canvases, back to front.
namespace order {
inline constexpr int kPlaces = 10;
inline constexpr int kHud = 20;
inline constexpr int kMiniGame = 30;
inline constexpr int kPopups = 40;
inline constexpr int kCurrency = 50;
inline constexpr int kTutorialBlocker = 900;
// Something of the world that a tutorial page points at, lifted out of the shade over the world.
inline constexpr int kAboveShade = 998;
inline constexpr int kTutorialTarget = 999;
inline constexpr int kTutorialPointer = 1000;
inline constexpr int kTitleScreen = 1100;
inline constexpr int kAgeGate = 1150;
// The title's panels for a lost server and a required update, over all else that the title shows.
inline constexpr int kTitlePanels = 1160;
inline constexpr int kSystem = 1200;
inline constexpr int kAlert = 1300;
inline constexpr int kSplash = 1400;
inline constexpr int kDebug = 1500;
}  // namespace order

}  // namespace theme

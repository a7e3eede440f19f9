#pragma once

#include <filesystem>

#include "engine/base/Math.h"

// The measures of the screen. There are three spaces, all with y up:
//   screen  pixels of a virtual screen 1080 wide, from its lower left corner; the pointer's space
//   canvas  units of the interface, 720 across, from the middle; also the unit that art is drawn in
//   world   13.5 units across, seen through a camera
namespace engine::Screen {

inline constexpr float kWidth = 1080;
inline constexpr float kCanvasWidth = 720;
inline constexpr float kWorldWidth = 13.5f;
// The length of one unit of art in the world.
inline constexpr float kArtUnit = kWorldWidth / kCanvasWidth;

// Sets the size of the window in its own pixels. Shapes from 9:16 to 9:21 are filled; others get bars.
void Resize(int width, int height);
Vec2 WindowSize();
// The part of the window that shows the game, in its pixels.
Rect Viewport();
float PixelsPerCanvasUnit();

Vec2 Size();
Vec2 CanvasSize();
inline Rect CanvasRect() { return Rect::Around({}, CanvasSize()); }
Vec2 ToCanvas(Vec2 screenPoint);
Vec2 FromCanvas(Vec2 canvasPoint);
// Window pixels count from the top left.
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

// The part of the screen that no notch or curved corner hides.
Rect SafeRect();
void SetUnsafeInsets(Insets insets);

// Draws the scenes as they are now, all of them, into a PNG file without alpha. Throws std::runtime_error when it
// cannot.
void Capture(const std::filesystem::path& file);
// The same for the frame as it was drawn last, with whatever its loading share had left out.
void SaveLastFrame(const std::filesystem::path& file);

}  // namespace engine::Screen

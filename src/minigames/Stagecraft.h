#pragma once

#include "ui/kit/Kit.h"

// The pieces that the mini-games' stages are built from. Places are measured from the middle of the screen, so a game
// plays the same on every screen, and a taller one only shows more sky and ground.
namespace stage {

// Further from the middle than the edge of the tallest screen.
inline constexpr float kEdge = 860;

// A picture with its pivot at a place.
View Prop(Sprite sprite, Vec2 place = {}, float scale = 1);
// A strip across the screen, of one colour or of a repeated picture.
View Band(Color color, float top, float bottom);
View Tiles(Sprite tile, float top, float bottom);
// A blue sky with drifting clouds.
View Sky();
// A cream plate for a score or a clock; a column.
View Plate(const Views& children);
// Large outlined words that pop up over the game. Hidden until Flash shows them. Binds a Text.
View Shout(float size, Color color = theme::kYellow);
// Pops a node in and, a second later, away.
void Flash(Node& node);
// Bursts of sparkles when played, and of confetti when shown. They bind a ParticleSystem.
View Sparkles();
View Confetti();

}  // namespace stage

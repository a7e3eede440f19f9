/*
 * Turns each piece of the plan into a child node with a picture, sorted into a common ground node
 * or placed directly under this one.
 */
#include "world/Scenery.h"

#include "world/SpriteSequence.h"
#include "world/WorldPlan.h"

namespace {

using Piece = WorldPlan::Piece;

// Below whatever else lies on the ground, such as the rug.
constexpr Sorting kGround{Layer::Background, -1};

void AddPiece(Node& parent, const Piece& piece) {
  Node& node = parent.AddChild(piece.sprites.front(), piece.position);
  auto& picture = node.Add<SpriteRenderer>(piece.sprites.front());
  if (piece.draw == Piece::Draw::Plain) {
    // The sign of the scale only mirrors: -1.5 gives a flipped picture at scale 1.5.
    picture.flipX = piece.scale < 0;
    node.SetScale(std::abs(piece.scale));
  } else {
    const Vec2 own = picture.Bounds().Size();
    picture.mode = piece.draw == Piece::Draw::Tiled ? DrawMode::Tiled : DrawMode::Sliced;
    // Each side falls back separately: a size of 4 by 0 with a sprite of 1 by 2 gives 4 by 2.
    picture.size = {piece.size.x > 0 ? piece.size.x : own.x, piece.size.y > 0 ? piece.size.y : own.y};
  }
  if (piece.sprites.size() > 1)
    node.Add<SpriteSequence>(std::vector<Sprite>(piece.sprites.begin(), piece.sprites.end()));
}

}  // namespace

void Scenery::Awake() {
  Node& ground = node().AddChild("ground");
  ground.sorting = kGround;
  for (const Piece& piece : WorldPlan::Get().scenery) AddPiece(piece.standing ? node() : ground, piece);
}

/*
 * Flies a closed, endless round of three straight legs by a tween on the node, while Update bobs
 * the picture on a child node, so that neither overwrites the other's position.
 */
#include "minigames/bee/CorgiBee.h"

#include "engine/scene/Time.h"

namespace {

constexpr float kBobDegreesPerSecond = 110;
constexpr float kBobHeight = 0.25f;

}  // namespace

void CorgiBee::Awake() {
  node().sorting = {Layer::FX, 0};
  sr = &node().AddChild<SpriteRenderer>("sr", "sign_bee");
  sr->node().SetScale(0.7f);
}

void CorgiBee::OnEnable() {
  sin = static_cast<float>(Random::Range(0, 360));
  node().position = localPoints[0];
  seq.Kill();
  seq = tween::Sequence(*this).SetLoops(Tween::kForever);
  for (size_t leg = 0; leg < localPoints.size(); ++leg) {
    // The remainder closes the round: leg 2 leads back to point 0, where the next loop starts.
    const Vec2 to = localPoints[(leg + 1) % localPoints.size()];
    seq.AppendCallback([this, flip = localPoints[leg].x < to.x] { sr->flipX = flip; });
    seq.Append(tween::MoveLocal(node(), to, Random::Range(2.f, 2.1f)).SetEase(Ease::Linear));
  }
}

void CorgiBee::Update() {
  sin = std::fmod(sin + kBobDegreesPerSecond * Time::Delta(), 360.f);
  sr->node().position = {0, kBobHeight * Direction(sin).y};
}

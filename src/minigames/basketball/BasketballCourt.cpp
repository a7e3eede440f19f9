#include "minigames/basketball/BasketballCourt.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "minigames/Stagecraft.h"

namespace {

constexpr float kUnitsPerMetre = 100;
// Mass, drag and gravity are tuned together. Under gravity alone a slanted throw would come down twice as far out as
// it was aimed; the drag makes it come down on the line of the flick, and reads as the ball flying into the distance.
constexpr Vec2 kGravity{0, -2625};
constexpr RigidBody::Settings kBall{.mass = 0.825f, .drag = 2.5f, .angularDrag = 1};
constexpr float kForce = 32.3f;
constexpr float kForceOnTallScreen = 30.5f;
constexpr float kSpinForce = 15.5f;

constexpr float kBallRadius = 76;
constexpr float kStartY = -420;
constexpr float kOutY = -800;
constexpr float kRimY = 260;
constexpr float kRingRadius = 80;
constexpr float kRimThickness = 5;
constexpr Collider::Surface kRubber{.friction = 0.2f, .bounciness = 0.55f};
constexpr float kFarScale = 0.5f;

// The ball's size on its way up. It is smallest a little below the top of the weakest straight throw.
float SizeAt(float y) {
  constexpr float kClimb = 810;
  constexpr float kSmallestFrom = 0.9f;
  return Lerp(1, kFarScale, Clamp01((y - kStartY) / kClimb / kSmallestFrom));
}

float RandomX(int reach) { return static_cast<float>(Random::Range(-reach, reach)); }

}  // namespace

void BasketballCourt::Awake() {
  node().Add<PhysicsWorld>(kGravity, kUnitsPerMetre);
  View(node()).With({
      stage::Prop("basketball_board").As(FIELD(basket)),
      View().As(FIELD(back)).With({stage::Prop("basketball_ball", {}, kFarScale).Bind(scoredBall).Hidden()}),
      View().With({stage::Prop("basketball_net").As(FIELD(net))}),
      stage::Prop("basketball_shadow").Bind(shadow),
      View().As(FIELD(front)).With({stage::Prop("basketball_ball").As(FIELD(ball))}),
  });
  rigidbodyCoin = &ball->Add<RigidBody>(kBall);
  ball->Add<Collider>(Collider::Shape::Circle(kBallRadius), kRubber);
  BuildHoop();
}

void BasketballCourt::BuildHoop() {
  for (const float x : {-kRingRadius, kRingRadius}) {
    auto& end = basket->AddChild("rim", Vec2{x, 0}).Add<Collider>(Collider::Shape::Circle(kRimThickness), kRubber);
    end.onEnter.Connect(this, [this] { onRim.Raise(); });
    colliders.push_back(&end);
  }
  auto& goal = basket->AddChild("goal", Vec2{0, -80})
                   .Add<Collider>(Collider::Shape::Box({2 * kRingRadius, 20}), Collider::Surface{.trigger = true});
  goal.onEnter.Connect(this, &BasketballCourt::OnEnterNet);
  colliders.push_back(&goal);
}

void BasketballCourt::PlaceHoop(int score) {
  tween::Kill(*basket);
  if (score < 5) {
    basket->position = {0, kRimY};
  } else {
    tween::MoveLocalX(*basket, RandomX(180), 0.5f).SetEase(Ease::Linear);
  }
  basket->SetScale(std::clamp(static_cast<float>(66 - score) / 50, 0.65f, 1.f));
}

void BasketballCourt::ResetCoin(int score) {
  shot = Shot::Ready;
  overRing = false;
  SetRimSolid(false);
  ball->SetActive(true);
  ball->position = {score < 2 ? 0 : RandomX(score < 5 ? 50 : 150), kStartY};
  ball->rotation = 0;
  ball->SetScale(1);
  rigidbodyCoin->frozen = true;
  rigidbodyCoin->velocity = {};
  rigidbodyCoin->angularVelocity = 0;
  shadow->position = ball->position - Vec2{0, kBallRadius - 6};
}

void BasketballCourt::SetRimSolid(bool solid) {
  ball->SetParent(solid ? *back : *front);
  for (Collider* collider : colliders) collider->SetEnabled(solid);
}

void BasketballCourt::Throw(Vec2 direction) {
  if (shot != Shot::Ready) return;
  shot = Shot::Rising;
  const bool tallScreen = Screen::Size().y >= 2 * Screen::Size().x;
  rigidbodyCoin->frozen = false;
  rigidbodyCoin->AddImpulse(direction * (tallScreen ? kForceOnTallScreen : kForce));
  rigidbodyCoin->AddAngularImpulse(kSpinForce * direction.x);
}

void BasketballCourt::FixedUpdate() {
  if (shot == Shot::Rising) Rise();
  if (shot == Shot::Falling) Fall();
}

void BasketballCourt::LateUpdate() {
  // The net is no child of the hoop, so that the ball can be drawn between them.
  net->parent()->position = basket->position;
  net->parent()->scale = basket->scale;
  shadow->visible = shot == Shot::Ready;
}

void BasketballCourt::OnDisable() {
  scoredBall->SetActive(false);
  net->SetScale(1);
}

void BasketballCourt::Rise() {
  ball->SetScale(std::min(ball->scale.x, SizeAt(ball->position.y)));
  if (rigidbodyCoin->velocity.y >= 0) return;
  shot = Shot::Falling;
  // A throw that fell short stays in front of the hoop.
  SetRimSolid(ball->position.y >= kRimY);
}

void BasketballCourt::Fall() {
  const Vec2 fromRing = ball->position - basket->position;
  if (fromRing.y >= 0) overRing = std::abs(fromRing.x) < kRingRadius * basket->scale.x;
  // A dead straight throw could come to rest on the very top of the rim.
  constexpr float kNudge = 20;
  if (rigidbodyCoin->velocity.Length() < 1) rigidbodyCoin->velocity.x = kNudge;
  if (ball->position.y >= kOutY) return;
  shot = Shot::Out;
  ball->SetActive(false);
  onOut.Raise();
}

void BasketballCourt::OnEnterNet() {
  if (!overRing || rigidbodyCoin->velocity.y >= 0) return;
  scoredBall->SetActive(true);
  scoredBall->position = ball->position;
  scoredBall->rotation = ball->rotation;
  scoredBall->alpha = 1;
  tween::MoveLocal(*scoredBall, basket->position - Vec2{0, 300}, 0.45f).SetEase(Ease::InSine);
  tween::Fade(*scoredBall, 0, 0.15f).SetDelay(0.3f);
  net->scale = {0.9f, 1.3f};
  tween::Scale(*net, 1, 0.7f).SetEase(Ease::OutElastic);
  onGoal.Raise();
}

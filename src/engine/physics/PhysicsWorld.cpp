/*
 * Runs each fixed step as a cycle: bodies of destroyed colliders are dropped, the remaining
 * components are loaded into a Box2D world, it steps once, and the motion goes back to the nodes
 * before contacts are reported. Colliders join on waking, through the nearest world above them.
 * The solver works in metres and radians within the space of the world's node, the components in
 * units and degrees, so Load and Store convert in opposite directions.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <list>
#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// In metres: smaller changes of size are rounding noise, and smaller shapes upset the solver.
constexpr float kTiny = 0.001f;

b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }
float Degrees(float radians) { return radians / Radians(1); }
float AngleOf(const Affine& transform) { return std::atan2(transform.xAxis.y, transform.xAxis.x); }

}  // namespace

// The components hold the truth. Each step copies it into the solver, solves, and copies the motion back.
struct PhysicsWorld::Simulation final : b2ContactListener {
  // `size` is the size in metres at the last Reshape. It starts at zero, which differs enough from
  // the smallest permitted size that the first Load always makes a shape.
  struct Part {
    Weak<Collider> collider;
    b2Body* body;
    Vec2 size;
  };

  Simulation(Vec2 gravity, float unitsPerMetre)
      : unitsPerMetre(unitsPerMetre), solver(ToSolver(gravity / unitsPerMetre)) {
    solver.SetContactListener(this);
    // Moving a body by SetTransform wakes nobody, so a sleeping body would hang in the air after
    // its support was moved away.
    solver.SetAllowSleeping(false);
  }

  void Add(Collider& collider) {
    // The default definition is a static body, which is what a collider without a RigidBody
    // remains.
    b2BodyDef definition;
    Part& part = parts.emplace_back(Part{Weak<Collider>(&collider), solver.CreateBody(&definition), {}});
    part.body->GetUserData().pointer = reinterpret_cast<uintptr_t>(&part);
  }

  // Must come before Load and Store, which use the collider without checking that it still exists.
  void RemoveDestroyed() {
    parts.remove_if([this](const Part& part) {
      if (!part.collider) solver.DestroyBody(part.body);
      return !part.collider;
    });
  }

  // The new fixture starts without contacts, so a collider that is resized while touching another
  // raises onEnter again.
  static void Reshape(Part& part, Vec2 size) {
    if (b2Fixture* old = part.body->GetFixtureList()) part.body->DestroyFixture(old);
    b2CircleShape circle;
    circle.m_radius = size.x / 2;
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);

    const Collider& collider = *part.collider;
    b2FixtureDef fixture;
    fixture.shape = collider.shape.round ? static_cast<const b2Shape*>(&circle) : &box;
    fixture.friction = collider.surface.friction;
    fixture.restitution = collider.surface.bounciness;
    fixture.isSensor = collider.surface.trigger;
    if (const auto* rigid = collider.node().Get<RigidBody>()) {
      // At density 1 the computed mass equals the area. A box of 2 by 1 metres with a mass of 1
      // thus gets density 0.5, and scaling the node leaves its mass alone.
      b2MassData area;
      fixture.shape->ComputeMass(&area, 1);
      fixture.density = rigid->settings.mass / area.mass;
    }
    part.body->CreateFixture(&fixture);
    part.size = size;
  }

  void Load(Part& part, const Affine& toSpace) const {
    const Collider& collider = *part.collider;
    part.body->SetEnabled(collider.ActiveAndEnabled());
    if (!collider.ActiveAndEnabled()) return;

    const Affine transform = toSpace * collider.node().WorldTransform();
    // The lengths of the axes are the node's scale: a box 100 units wide at scale 2, with 100
    // units to a metre, is 2 metres wide. The lower bound below keeps the area, by which Reshape
    // divides, above zero.
    const Vec2 scaled = collider.shape.size * Vec2{transform.xAxis.Length(), transform.yAxis.Length()} / unitsPerMetre;
    const Vec2 size{std::max(scaled.x, 2 * kTiny), std::max(scaled.y, 2 * kTiny)};
    // Compared with the size last built, not that of the last step, so slow growth adds up until
    // it counts.
    if (Distance(size, part.size) > kTiny) Reshape(part, size);
    part.body->SetTransform(ToSolver(transform.origin / unitsPerMetre), AngleOf(transform));

    auto* rigid = collider.node().Get<RigidBody>();
    if (!rigid) return;
    // Comes before the velocities, because a static body ignores them. A frozen body therefore
    // reads back as motionless in Store, and its waiting angular impulse is used up without
    // effect.
    part.body->SetType(rigid->frozen ? b2_staticBody : b2_dynamicBody);
    part.body->SetLinearDamping(rigid->settings.drag);
    part.body->SetAngularDamping(rigid->settings.angularDrag);
    part.body->SetLinearVelocity(ToSolver(rigid->velocity / unitsPerMetre));
    part.body->SetAngularVelocity(Radians(rigid->angularVelocity));
    part.body->ApplyAngularImpulse(std::exchange(rigid->angularImpulse_, 0), true);
  }

  void Store(const Part& part, const Affine& fromSpace) const {
    Node& node = part.collider->node();
    auto* rigid = node.Get<RigidBody>();
    if (!rigid || !part.body->IsEnabled()) return;
    rigid->velocity = FromSolver(part.body->GetLinearVelocity()) * unitsPerMetre;
    rigid->angularVelocity = Degrees(part.body->GetAngularVelocity());
    // The velocity above is stored even when frozen; the place is not, as the body has not moved.
    if (rigid->frozen) return;
    node.SetWorldPosition(fromSpace * (FromSolver(part.body->GetPosition()) * unitsPerMetre));
    // Adds the turn of the world's node, then takes off the parent's, since a node's rotation is
    // relative to its parent. A body at 30 degrees, in a world turned by 10, under a parent turned
    // by 25, gets 15.
    node.rotation = Degrees(part.body->GetAngle() + AngleOf(fromSpace) - AngleOf(node.parent()->WorldTransform()));
  }

  // Called in the middle of the solver's step, when bodies may not be made or destroyed, so the
  // pair is only noted here.
  void BeginContact(b2Contact* contact) override {
    const auto colliderOf = [](b2Fixture* fixture) {
      // NOLINTNEXTLINE(performance-no-int-to-ptr): the solver keeps a body's owner as an integer.
      return reinterpret_cast<Part*>(fixture->GetBody()->GetUserData().pointer)->collider;
    };
    contacts.emplace_back(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()));
  }

  void ReportContacts() {
    for (const auto& [a, b] : std::exchange(contacts, {})) {
      // Both are tested again before the second call, because the first handler may have destroyed
      // either.
      if (a && b) a->onEnter.Raise(*b);
      if (a && b) b->onEnter.Raise(*a);
    }
  }

  const float unitsPerMetre;
  b2World solver;
  // A list, because the bodies hold the addresses of their parts, which must not move when others
  // come or go.
  std::list<Part> parts;
  std::vector<std::pair<Weak<Collider>, Weak<Collider>>> contacts;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity, float unitsPerMetre)
    : simulation_(std::make_unique<Simulation>(gravity, unitsPerMetre)) {}

// Defined here, where Simulation is a complete type that unique_ptr can delete.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Above(const Node& node) {
  if (auto* world = node.GetInParents<PhysicsWorld>()) return *world;
  throw std::logic_error("there is no physics world above " + node.Path());
}

void PhysicsWorld::FixedUpdate() {
  Simulation& simulation = *simulation_;
  const Affine fromSpace = node().WorldTransform();
  simulation.RemoveDestroyed();
  for (auto& part : simulation.parts) simulation.Load(part, fromSpace.Inverse());
  simulation.solver.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
  for (const auto& part : simulation.parts) simulation.Store(part, fromSpace);
  simulation.ReportContacts();
}

// The collider stays with the world found now, even if its node later moves below another.
void Collider::Awake() { PhysicsWorld::Above(node()).simulation_->Add(*this); }

// Takes effect on the velocity at once: 2 newton seconds on 0.5 kg, with 100 units to a metre, add
// 400 units per second.
void RigidBody::AddImpulse(Vec2 impulse) {
  velocity += impulse * (PhysicsWorld::Above(node()).simulation_->unitsPerMetre / settings.mass);
}

}  // namespace engine
